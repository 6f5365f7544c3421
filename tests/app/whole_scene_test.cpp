#include <optional>
#include <set>

#include "core/scene_names.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/contrast.h"
#include "support/game_test.h"
#include "support/progress.h"
#include "support/screen_tour.h"

// Checks that hold for every scene as a whole.
namespace perigee {
namespace {

class WholeSceneTest : public GameTest, public testing::WithParamInterface<std::string_view> {
 protected:
  WholeSceneTest() { load(GetParam()); }

  std::vector<std::string> handlerNames() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : engine().scene().handlers()) names.push_back(name);
    std::ranges::sort(names);
    return names;
  }

  void callEveryHandlerFrom(const State& progress) {
    for (const std::string& name : handlerNames()) {
      if (GetParam() == kGameScene) state() = progress;
      ASSERT_NO_THROW(call(name)) << name;
      ASSERT_NO_THROW(wait(100ms)) << name;
      if (engine().scene().name() != GetParam()) load(GetParam());
    }
    wait(10s);
    if (engine().scene().name() != GetParam()) load(GetParam());
  }
};

/// A misspelt step, clip, tween or element throws, so this finds it before a player does.
TEST_P(WholeSceneTest, EveryHandlerFindsWhatItNames) {
  callEveryHandlerFrom({});
  if (GetParam() != kGameScene) return;
  for (int level = 0; level <= 4; ++level) callEveryHandlerFrom(poweredModule(level));
  State everything = poweredModule(4);
  for (const SaveField& field : allFields(everything)) {
    if (bool* const* flag = std::get_if<bool*>(&field.value)) **flag = true;
  }
  callEveryHandlerFrom(everything);
}

TEST_P(WholeSceneTest, EveryTextFitsItsBoxAndItsFontInEveryLanguage) {
  EXPECT_THAT(findMisfits(engine()), testing::IsEmpty());
}

/// Its size as the scene has laid it out, whatever clips are doing.
Vec2 restingScale(const SceneObject& object) {
  const Vec2 outer = object.parent == nullptr ? Vec2{1, 1} : restingScale(*object.parent);
  return {outer.x * std::abs(object.place.scale.x), outer.y * std::abs(object.place.scale.y)};
}

TEST_P(WholeSceneTest, EveryButtonIsLargeEnoughForAFinger) {
  engine().scene().content().root->forEach([](const SceneObject& object) {
    if (object.handlers.empty() || object.handlers.front().starts_with("PushButton_Xdebug")) return;
    const Vec2 scale = restingScale(object);
    EXPECT_GE(std::min(object.tapArea->width() * scale.x, object.tapArea->height() * scale.y), 143.5F)
        << object.handlers.front();
  });
}

/// Where an object lies as the scene has laid it out, whatever clips are doing, and the masks that cut it there.
struct RestingPlace {
  Transform transform;
  std::vector<Rect> masks;
};

RestingPlace restingPlace(const SceneObject& object) {
  RestingPlace place = object.parent == nullptr ? RestingPlace{} : restingPlace(*object.parent);
  place.transform = place.transform.nest(object.place);
  if (object.mask) place.masks.push_back(place.transform.bounds(Rect::around({}, *object.mask)));
  return place;
}

/// Masks that leave nothing of a button are the views that scroll over the canvas: they cut it elsewhere.
Rect cutNear(Rect rect, const RestingPlace& place, const Rect& button) {
  for (const Rect& mask : place.masks) {
    if (!mask.intersect(button).empty()) rect = rect.intersect(mask);
  }
  return rect;
}

Rect restingTapArea(const SceneObject& button) {
  const RestingPlace place = restingPlace(button);
  const Rect area = place.transform.bounds(*button.tapArea);
  return cutNear(area, place, area);
}

/// A glow or a haze: baked coarser than the screen, with no solid part. It lights a target up but is none.
bool isSoft(const SceneObject& object) {
  if (object.additive) return true;
  const Picture* picture = object.picture;
  return picture != nullptr && picture->resolution < 1 && picture->ink.cells.find('#') == std::string::npos;
}

/// The cells of the baker's map where an object's picture is not clear, as laid out near a button.
std::vector<Rect> paintedCells(const SceneObject& object, const Rect& button) {
  const RestingPlace place = restingPlace(object);
  const Rect extent = object.extent();
  const auto laidOut = [&](const Rect& part) { return cutNear(place.transform.bounds(part), place, button); };
  if (object.picture == nullptr) return {laidOut(extent)};
  const InkMap& ink = object.picture->ink;
  const int columns = std::max(ink.columns, 1);
  const int rows = static_cast<int>(ink.cells.size()) / columns;
  std::vector<Rect> cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (Ink{ink.cells[row * columns + column]} == Ink::Clear) continue;
      const auto across = [&](int at) {
        return std::lerp(extent.left, extent.right, static_cast<float>(at) / columns);
      };
      const auto down = [&](int at) { return std::lerp(extent.top, extent.bottom, static_cast<float>(at) / rows); };
      const Rect cell = laidOut({across(column), down(row), across(column + 1), down(row + 1)});
      if (!cell.empty()) cells.push_back(cell);
    }
  }
  return cells;
}

bool paints(const SceneObject& object) { return (object.picture != nullptr || object.fill) && !isSoft(object); }

/// Each object of a tree that paints something solid, leaving out the buttons within, with all that they hold.
template <typename Visit>
void forEachPainter(const SceneObject& tree, const Visit& visit) {
  if (paints(tree)) visit(tree);
  for (const auto& child : tree.children) {
    if (!child->tapArea) forEachPainter(*child, visit);
  }
}

/// What is drawn before a button where it sits: its parent's picture, and what comes before it in its parent. What
/// starts hidden there is the code's to show, and may never come with the button: a button that goes with it lies
/// inside it.
std::vector<const SceneObject*> drawnUnder(const SceneObject& button) {
  std::vector<const SceneObject*> under;
  if (button.parent == nullptr) return under;
  if (paints(*button.parent)) under.push_back(button.parent);
  for (const auto& sibling : button.parent->children) {
    if (sibling.get() == &button) break;
    if (!sibling->tapArea && sibling->shown) {
      forEachPainter(*sibling, [&](const SceneObject& painter) { under.push_back(&painter); });
    }
  }
  return under;
}

int buttonsIn(const SceneObject& tree) {
  int buttons = 0;
  tree.forEach([&](const SceneObject& object) { buttons += object.handlers.empty() ? 0 : 1; });
  return buttons;
}

float areaOf(const Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); }

float shareIn(const std::vector<Rect>& cells, const Rect& box) {
  float all = 0;
  float inside = 0;
  for (const Rect& cell : cells) {
    all += areaOf(cell);
    inside += areaOf(cell.intersect(box));
  }
  return all == 0 ? 1 : inside / all;
}

/// Something well larger than a tap area both ways is what the button is drawn on, not what it is.
bool isScenery(const std::vector<Rect>& cells, const Rect& area) {
  constexpr float kLarger = 1.25F;
  if (cells.empty()) return false;
  Rect box = cells.front();
  for (const Rect& cell : cells) {
    box = box.unite(cell);
  }
  return box.width() > kLarger * area.width() && box.height() > kLarger * area.height();
}

/// What a button draws as its target is all that is drawn in it, and what it is laid over or set on: whatever is drawn
/// under it where it sits and lies mostly inside its tap area. A finger must find it anywhere on all of that, in each
/// place where the scene puts it.
TEST_P(WholeSceneTest, EveryButtonTakesTapsOnAllThatItDrawsAsItsTarget) {
  // The baker's cells run a little past the pixels that they stand for.
  constexpr float kSlack = 8;
  constexpr float kMostly = 0.5F;
  engine().scene().content().root->forEach([&](const SceneObject& button) {
    if (button.handlers.empty() || button.handlers.front().starts_with("PushButton_Xdebug")) return;
    const Rect area = restingTapArea(button);
    const Rect reach{area.left - kSlack, area.top - kSlack, area.right + kSlack, area.bottom + kSlack};
    const auto expectWithin = [&](const SceneObject& painter, const std::vector<Rect>& cells, std::string_view how) {
      EXPECT_GE(shareIn(cells, reach), 0.999F)
          << button.handlers.front() << how << (painter.picture ? painter.picture->name : "a fill")
          << " beyond its tap area";
    };
    forEachPainter(button,
                   [&](const SceneObject& painter) { expectWithin(painter, paintedCells(painter, area), " draws "); });
    for (const SceneObject* under : drawnUnder(button)) {
      const std::vector<Rect> cells = paintedCells(*under, area);
      // A picture that holds this button and no other is one thing with it, however much of it the area covers.
      const bool holdsIt = under == button.parent && buttonsIn(*under) == 1;
      if ((holdsIt || shareIn(cells, area) >= kMostly) && !isScenery(cells, area))
        expectWithin(*under, cells, " lies on ");
    }
  });
}

TEST_P(WholeSceneTest, EveryTextIsLargeEnoughToRead) {
  engine().scene().content().root->forEach([](const SceneObject& object) {
    if (!object.caption) return;
    EXPECT_GE(static_cast<float>(object.caption->size) * restingScale(object).y, 35.5F)
        << object.caption->key << object.caption->value << " in " << object.parent->name;
  });
}

INSTANTIATE_TEST_SUITE_P(Scenes, WholeSceneTest,
                         testing::Values(kTitleScene, kGameScene, kEndingScenes[0], kEndingScenes[1], kEndingScenes[2]),
                         [](const auto& scene) { return std::string(scene.param); });

#ifdef __SANITIZE_ADDRESS__
/// Painting is many times slower under the sanitizers, which need only a sample.
constexpr int kScreensToALook = 25;
#else
constexpr int kScreensToALook = 1;
#endif

/// Weighs every text on screen, in every language, against the pixels drawn behind it.
class TextContrastTour : public ScreenTour {
 protected:
  static constexpr float kLeastContrast = 4.5F;
  /// A text's words stand for its key; two keys with the same words are weighed together.
  static constexpr std::string_view kKeysLanguage = "English";
  /// Keys that no screen shows.
  inline static const std::set<std::string, std::less<>> kNeverOnScreen = {};

  void look() override {
    if (++screens_ % kScreensToALook != 0) return;
    Localization& localization = engine().localization();
    const std::string current = localization.current().name;
    for (const LanguagePack& language : localization.languages()) {
      localization.setLanguage(language.name);
      for (const TextContrast& text : meter_->measure(engine().drawList(), engine().now())) {
        if (language.name == kKeysLanguage) weighed_.insert(text.text.words);
        const std::string name = '"' + text.text.words + "\" in " + language.name;
        if (text.ratio >= kLeastContrast) continue;
        const std::string seen =
            where() + " at " + std::to_string(std::lround(text.at.x)) + ' ' + std::to_string(std::lround(text.at.y));
        auto [weakest, added] = weak_.try_emplace(name, text.ratio, seen);
        if (!added && text.ratio < weakest->second.first) weakest->second = {text.ratio, seen};
      }
    }
    localization.setLanguage(current);
  }

  /// The keys whose text no look weighed.
  std::vector<std::string> unweighedKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, words] : engine().localization().find(kKeysLanguage)->strings) {
      if (!weighed_.contains(words) && !kNeverOnScreen.contains(key)) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
  }

  std::vector<std::string> weakTexts() const {
    std::vector<std::string> lines;
    for (const auto& [name, weakest] : weak_) {
      lines.push_back(name + ": " + std::to_string(weakest.first) + " : 1, " + weakest.second);
    }
    return lines;
  }

  /// What a meter knows of pictures holds only for the game that drew them.
  void gameRestarted() override { meter_.emplace(); }

 private:
  std::optional<ContrastMeter> meter_{std::in_place};
  int screens_ = 0;
  /// The words of every text weighed, in the language whose words tell its keys.
  std::set<std::string> weighed_;
  /// The lowest ratio of each weak text, and where it was seen.
  std::map<std::string, std::pair<float, std::string>> weak_;
};

TEST_F(TextContrastTour, EveryTextStandsOutFromWhatIsDrawnBehindIt) {
  takeTheWhole();
  EXPECT_THAT(weakTexts(), testing::IsEmpty());
  // A sample of the screens leaves keys out.
  if (kScreensToALook == 1) {
    // Each key on a line of its own: the matcher would print only the first few.
    std::string unweighed;
    for (const std::string& key : unweighedKeys()) unweighed += "\n" + key;
    EXPECT_EQ(unweighed, "") << "keys that no look weighed";
  }
}

}  // namespace
}  // namespace perigee
