/*
 * Plays the three ending scenes from the wait in the sky, through the landing, to the buttons that
 * lead out. Most of the checks run over one table of films, so a rule is tested on all three
 * endings. The tests move the game's clock by hand and look at what is drawn or which events were
 * recorded at exact milliseconds. Helpers work out where and how strongly an object appears on the
 * screen, as its parents move and fade it too.
 */
#include <map>
#include <set>

#include "core/links.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

constexpr ElementArray Ending3obj{"Ending3obj"};

// What sets one ending apart from the others. `length` runs from the tap on the land button until
// the closing buttons appear. `sounds` are written as a timeline gives them, with the milliseconds
// since that tap before the name.
struct Film {
  std::string_view scene;
  std::string_view landButton;
  ElementArray objects;
  ElementArray music;
  Milliseconds length;
  std::vector<std::string> sounds;
  std::string reviewSound;
};

// Some tests pick a film by its index here, so the order has to stay: 0, 1 and 2 are the first,
// second and third ending.
const Film kFilms[] = {
    {"End1Scene",
     "PushButton_End1Demo_End",
     {"Ending1obj"},
     {"End1_BGMobj"},
     7s,
     {"0 SE_End1[0]", "3000 SE_End1[3]"},
     "SE_End1[0]"},
    {"End2Scene",
     "PushButton_End1Demo_End",
     {"Ending2obj"},
     {"End2_BGMobj"},
     7s,
     {"0 SE_End2[0]", "3000 SE_End2[3]"},
     "SE_End2[1]"},
    {"End3Scene",
     "PushButton_End3Demo_End",
     Ending3obj,
     {"End3_BGMobj"},
     15500ms,
     {"0 SE_End3[0]", "3000 SE_End3[4]", "9000 SE_End3[5]", "9300 SE_End3[6]", "10900 SE_End3[7]", "12000 SE_End3[1]",
      "14000 SE_End3[2]", "15500 SE_End3[3]"},
     "SE_End3[1]"},
};

/// Where it is drawn now, clips and all.
Transform onScreen(const SceneObject& object) {
  // Climbs to the root and nests each transform in that of its parent. A default placement stands
  // in for the parent of the root.
  const Transform outer = object.parent == nullptr ? Placement{}.transform : onScreen(*object.parent);
  return outer.nest(object.transform());
}

float opacityOnScreen(const SceneObject& object) {
  // An opacity set by the pose takes the place of the object's own. The parents' are multiplied
  // in, so a half-faded figure in a half-faded group counts as 0.25.
  const float own = object.pose.opacity.value_or(object.opacity);
  return object.parent == nullptr ? own : own * opacityOnScreen(*object.parent);
}

class EndingsTest : public GameTest {
 protected:
  // Gives consent first, so every test here starts with that question answered.
  void SetUp() override { tap("ConsentAccept"); }

  // The button is not there until three seconds after loading. Events are dropped before the tap,
  // so that later checks see nothing from the wait in the sky.
  void land(const Film& film) {
    load(film.scene);
    wait(3s);
    takeEvents();
    tap(film.landButton);
  }

  std::vector<int> bugsInSight() {
    std::vector<int> bugs;
    // The thirteen bugs are elements 21 to 33 of the third ending.
    for (int bug = 21; bug <= 33; ++bug) {
      if (visible(Ending3obj[bug])) bugs.push_back(bug);
    }
    return bugs;
  }
};

TEST_F(EndingsTest, EachWaitsInTheSkyThenLandsToItsOwnSoundsAndMusic) {
  for (const Film& film : kFilms) {
    SCOPED_TRACE(film.scene);
    load(film.scene);
    wait(2999ms);
    EXPECT_THAT(buttons(), IsEmpty());
    // A long wait shows that the scene does not land by itself.
    wait(1min);
    EXPECT_EQ(buttons().size(), 1U);
    for (const Element music : {film.objects[3], film.music[1], film.music[2]}) EXPECT_TRUE(visible(music));

    takeEvents();
    const Milliseconds start = engine().now();
    tapAndWait({film.landButton}, 4999ms);
    for (int music = 1; music <= 4; ++music) EXPECT_FALSE(visible(film.music[music]));
    // Stops one millisecond short of the film's end. For a film of 7 s that is 4999 + 2000 = 6999
    // ms, when no button may be there yet; the next millisecond brings all three.
    wait(film.length - 5s);
    EXPECT_TRUE(visible(film.music[3]) && visible(film.music[4]));
    EXPECT_THAT(buttons(), IsEmpty());
    wait(1ms);
    EXPECT_EQ(buttons().size(), 3U);
    EXPECT_THAT(timeline(EventKind::Sound, start), ElementsAreArray(film.sounds));
  }
}

/// From the moment that the camera has drawn back, everyone stays well inside the picture as they move about, but for
/// those who come or go by a side, and so are at some moment wholly outside it. All have come home, so that all are
/// seen.
TEST_F(EndingsTest, NoFigureComesNearTheSidesOfTheScreen) {
  writeSaveFile(R"({"flag_Item01_Cha1":true,"flag_Item02_Cha2":true,"flag_Item03_Cha3":true,"flag_Item04_Cha4":true,)"
                R"("flag_Item05_Cha5":true,"flag_Deb_Plant01":true})");
  constexpr float kClearance = 40;
  constexpr Milliseconds kAllInView = 7s;
  constexpr Milliseconds kWatched = 40s;
  constexpr Milliseconds kFrame = 100ms;
  for (const Film& film : kFilms) {
    SCOPED_TRACE(film.scene);
    land(film);
    wait(kAllInView);
    // For each figure, its smallest distance from a side and when that was. It starts empty for
    // each film, as the objects it points to belong to the loaded scene.
    std::map<const SceneObject*, std::pair<float, Milliseconds>> closest;
    std::set<const SceneObject*> passersBy;
    for (Milliseconds watched = kAllInView; watched < kWatched; watched += kFrame) {
      engine().scene().posedRoot().forEach([&](const SceneObject& object) {
        if (object.picture == nullptr || !object.picture->name.starts_with("cast/")) return;
        // Figures that are nearly transparent are not counted as seen.
        if (!object.visible() || opacityOnScreen(object) < 0.05F) return;
        const Rect drawn = onScreen(object).bounds(object.extent());
        // Above or below the picture, the distance from the sides does not matter.
        if (drawn.bottom < 0 || drawn.top > kScreen.bottom) return;
        // One moment wholly beyond a side is enough to excuse a figure for the whole film, even if
        // it was measured before.
        if (drawn.right < 0 || drawn.left > kScreen.right) passersBy.insert(&object);
        const float margin = std::min(drawn.left, kScreen.right - drawn.right);
        // try_emplace leaves an earlier entry alone, so the next line replaces it only when the
        // figure has come closer.
        const auto [found, first] = closest.try_emplace(&object, margin, watched);
        if (margin < found->second.first) found->second = {margin, watched};
      });
      wait(kFrame);
    }
    for (const auto& [object, nearest] : closest) {
      if (passersBy.contains(object)) continue;
      EXPECT_GE(nearest.first, kClearance) << object->picture->name << " after " << nearest.second.count() << " ms";
    }
  }
}

/// Who of the five companions (1 to 5) and the seed (6) is drawn awake now, whether in the basket or on the shore.
std::set<int> awakeHomecomers(const SceneObject& root) {
  std::set<int> seen;
  root.forEach([&](const SceneObject& object) {
    if (object.picture == nullptr || !object.visible() || opacityOnScreen(object) < 0.05F) return;
    const std::string_view name = object.picture->name;
    if (name.starts_with("cast/seed")) seen.insert(6);
    // The digit follows the 14 characters of "cast/companion", so "cast/companion2_awake" gives 2.
    // Being a set, the result names a companion once however many pictures show it.
    if (name.starts_with("cast/companion") && !name.ends_with("_asleep")) seen.insert(name[14] - '0');
  });
  return seen;
}

// The one who stayed behind in the good ending is among the stars, asleep; Coco, who carries everyone, is awake only
// as a companion who came.
TEST_F(EndingsTest, OnlyThoseWhoCameHomeAreSeenComingHome) {
  // `film` is an index into kFilms, and `came` holds the numbers that awakeHomecomers returns.
  struct Homecoming {
    std::size_t film;
    std::string save;
    std::set<int> came;
  };
  const Homecoming kHomecomings[] = {
      {0, R"({"Good_Exit":true})", {}},
      {0, R"({"Good_Exit":true,"flag_Item03_Cha3":true})", {3}},
      {0, R"({"Good_Exit":true,"flag_Deb_Plant01":true})", {6}},
      {1, R"({"Great_Exit":true,"flag_Item01_Cha1":true,"flag_Item02_Cha2":true,"flag_Deb_Plant01":true})", {1, 2, 6}},
      {1, R"({"Great_Exit":true,"flag_Item05_Cha5":true,"flag_Deb_Plant01":true})", {5, 6}},
      {1,
       R"({"Great_Exit":true,"flag_Item01_Cha1":true,"flag_Item02_Cha2":true,"flag_Item03_Cha3":true,)"
       R"("flag_Item04_Cha4":true,"flag_Item05_Cha5":true})",
       {1, 2, 3, 4, 5}},
  };
  for (const Homecoming& homecoming : kHomecomings) {
    const Film& film = kFilms[homecoming.film];
    SCOPED_TRACE(std::string(film.scene) + " " + homecoming.save);
    // Written before the scene is loaded, so that the scene is set up from this save.
    writeSaveFile(homecoming.save);
    load(film.scene);
    wait(3s);
    EXPECT_EQ(awakeHomecomers(engine().scene().posedRoot()), homecoming.came) << "in the sky";
    tap(film.landButton);
    wait(12s);
    EXPECT_EQ(awakeHomecomers(engine().scene().posedRoot()), homecoming.came) << "on the shore";
  }
}

TEST_F(EndingsTest, ReviewOpensTheStorePageAndStays) {
  for (const Film& film : kFilms) {
    land(film);
    // Longer than the longest film, 15.5 s, so the closing buttons are there in each case.
    wait(21s);
    takeEvents();
    tap("PushButton_Review");
    EXPECT_THAT(happened(EventKind::Sound), ElementsAre(film.reviewSound));
    // A second tap follows the first at once, and still just one link may be opened.
    tapAndWait({"PushButton_Review"}, 5s);
    EXPECT_THAT(happened(EventKind::Link), ElementsAre(kReviewLink));
    EXPECT_TRUE(canTap("PushButton_Continue"));
  }
}

TEST_F(EndingsTest, EitherWayOutLeadsToTheTitleOnceAndSavesNothing) {
  writeSaveFile("{}");
  for (const Film& film : kFilms) {
    for (const char* button : {"PushButton_Continue", "PushButton_Restart"}) {
      land(film);
      wait(21s);
      engine().setInBackground(true);
      // Coming back from the background may bring up an advert. It is closed here if so, to leave
      // only the one that belongs to the way out.
      engine().setInBackground(false);
      wait(1s);
      if (canTap("CloseAdvert")) tapAndWait({"CloseAdvert"});
      takeEvents();
      const Milliseconds start = engine().now();
      tap(button);
      // No button is left after the tap, so the way out cannot be started twice.
      EXPECT_THAT(buttons(), IsEmpty());
      wait(2s);
      EXPECT_FALSE(visible(film.objects[3]));
      tapAndWait({"CloseAdvert"}, 5s);
      EXPECT_THAT(timeline(EventKind::Scene, start), ElementsAre("3500 TitleScene"));
    }
  }
  // Still the two characters of "{}", so nothing was written over the save.
  EXPECT_EQ(std::filesystem::file_size(saveFile()), 2U);
}

TEST_F(EndingsTest, TheSeedWakesAndTheBugsTakeTurnsUntilAllSayGoodbye) {
  land(kFilms[2]);
  wait(13s);
  EXPECT_TRUE(visible(Ending3obj[13]) && visible(Ending3obj[16]) && !visible(Ending3obj[17]));
  wait(1s);
  EXPECT_TRUE(visible(Ending3obj[14]) && visible(Ending3obj[17]) && !visible(Ending3obj[16]));
  // Brings the time since landing to 26,499 ms, one millisecond before the first bug's turn.
  wait(12499ms);
  EXPECT_FALSE(visible(Ending3obj[12]));
  EXPECT_THAT(bugsInSight(), IsEmpty());
  wait(1ms);
  // Thirteen turns of three seconds, one bug at a time, and then the round begins again with 21.
  for (const int bug : {21, 24, 27, 31, 22, 25, 28, 32, 23, 26, 29, 33, 30, 21}) {
    EXPECT_THAT(bugsInSight(), ElementsAre(bug));
    wait(3s);
  }
  tap("PushButton_Restart");
  // The tap comes when the turn has passed to 24 again. All thirteen appear for the goodbye, and
  // three seconds later 24 has finished its turn and is gone.
  EXPECT_EQ(bugsInSight().size(), 13U);
  wait(3s);
  EXPECT_THAT(bugsInSight(), testing::AllOf(testing::SizeIs(12), Not(Contains(24))));
}

}  // namespace
}  // namespace perigee
