/*
 * Flies through the areas outside the module and checks which loose things can be seen and taken
 * at a given progress. Each test starts from a prepared State, goes outside and then flies from
 * area to area. What an area shows is looked at after a fresh arrival, so tests that change the
 * state leave the area and come back before they check it again.
 */
#include "core/flag_families.h"
#include "support/game_test.h"
#include "support/progress.h"
#include "support/spacewalk.h"

namespace perigee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AreaPropsTest : public GameTest {
 protected:
  // The limit is set last, on the running game, so the callers' progress need not provide for the
  // many flights.
  void startOutside(const State& progress) {
    startWith(progress);
    goOutside(*this);
    state().ActivityLimit = 99;
  }

  // Keeps the order of `elements`, so callers can compare with an ordered list.
  std::vector<int> seen(ElementArray props, std::initializer_list<int> elements) {
    std::vector<int> result;
    std::ranges::copy_if(elements, std::back_inserter(result), [&](int element) { return visible(props[element]); });
    return result;
  }

  // The button must be within reach in the present area. It has to stop answering at once, before
  // any time passes, so a second tap cannot collect the piece again. The card of entry 2 is
  // CI_Collect[12].
  void collect(const std::string& button, int entry) {
    SCOPED_TRACE(button);
    tap(button);
    EXPECT_FALSE(canTap(button));
    wait(200ms);
    EXPECT_TRUE(visible(CI_Collect[10 + entry]));
    tapAndWait({"PushButton_Close_CollectCI"});
  }
};

TEST_F(AreaPropsTest, APlaceShowsThePowerLevelItNeedsUntilItCanBeVisited) {
  // The badge is the level meter, lit up to the level: its picture is named for it.
  const auto badge = [this](ElementArray corner) {
    constexpr std::string_view kBadge = "life_unit/power_needed";
    std::string level;
    engine().scene().object(corner[0]).forEach([&](const SceneObject& object) {
      if (object.picture && object.visible() && object.picture->name.starts_with(kBadge)) {
        // Appending, rather than assigning, makes a badge drawn twice show up as "33" and fail.
        level += object.picture->name.substr(kBadge.size());
      }
    });
    return level;
  };
  for (int level = 1; level <= 3; ++level) {
    startOutside(poweredModule(level));
    flyTo(*this, {1});
    // Area 1 needs level 3 and area 3 needs level 2. At level 2, then, the first still shows "3"
    // and the second shows nothing.
    EXPECT_EQ(badge(map2_1), level < 3 ? "3" : "");
    flyTo(*this, {2, 3});
    EXPECT_EQ(badge(map2_3), level < 2 ? "2" : "");
  }
}

TEST_F(AreaPropsTest, EachSolvedLockSetsMoreWingPiecesAdrift) {
  struct Case {
    int level;
    Counter solved;
    /// With 1, 2, … locks solved: how many pieces drift on the left and on the right.
    std::vector<std::pair<int, int>> adrift;
  };
  for (const Case& each : {Case{0, &State::PowLv0_Flo, {{1, 1}, {2, 1}, {3, 2}, {3, 3}}},
                           Case{1, &State::PowLv1_Flo, {{1, 0}, {1, 1}, {3, 1}, {3, 3}}},
                           Case{2, &State::PowLv2_Flo, {{1, 0}, {1, 1}, {3, 1}, {3, 3}}},
                           Case{3, &State::PowLv3_Flo, {{0, 0}, {1, 0}, {1, 1}}}}) {
    startOutside(poweredModule(each.level));
    // Both wings use the same indices for their loose pieces, so one list serves map2_4 and
    // map2_6.
    const auto count = [this](ElementArray wing) { return std::ssize(seen(wing, {1, 2, 3, 6, 7, 8, 11, 12, 13, 16})); };
    int locks = 0;
    for (const auto& [left, right] : each.adrift) {
      // Counts up by one for each entry of `adrift`. At level 0 the third entry, {3, 2}, is
      // therefore what three solved locks set loose. The count is set before the flight, as the
      // pieces are checked on arrival.
      state().*each.solved = ++locks;
      flyTo(*this, {4});
      EXPECT_EQ(count(map2_4), left) << each.level << ' ' << locks;
      flyTo(*this, {5, 6});
      EXPECT_EQ(count(map2_6), right) << each.level << ' ' << locks;
      EXPECT_EQ(count(map2_4), 0);
      // Back to the middle, from where the next round flies to the left wing.
      flyTo(*this, {5});
    }
  }
}

TEST_F(AreaPropsTest, ArmPiecesComeAdriftWithTheThirdTiersLocks) {
  State progress = poweredModule(2);
  progress.Flag1_Deb_CoreM = progress.Flag1_CoreM_Attach = progress.Flag1_EVA_Arms_Start = true;
  startOutside(progress);
  flyTo(*this, {8});
  EXPECT_THAT(seen(map2_8, {6, 7, 8, 9, 10, 11}), ElementsAre(6, 9));
  state().PowLv2_Flo = 1;
  state().Flag_ArmL1_Attach = true;
  flyTo(*this, {5, 8});
  // With the left arm's first piece fitted, 6 is gone and 7 drifts in its place, while the solved
  // lock adds 10 on the right. The fitted piece now shows as 61 on the module.
  EXPECT_THAT(seen(map2_8, {6, 7, 8, 9, 10, 11}), ElementsAre(7, 9, 10));
  EXPECT_THAT(seen(map2_SAM, {51, 61, 62}), ElementsAre(61));
}

TEST_F(AreaPropsTest, CompanionsWaitUntilTakenAndThenOpenTheirPages) {
  startOutside(poweredModule(1));
  flyTo(*this, {2});
  EXPECT_THAT(seen(map2_2, {0, 1, 3}), IsEmpty());
  flyTo(*this, {5});
  tapAndWait({"PushButton_Map2_5_Item02_Get"}, 300ms);
  EXPECT_TRUE(visible(CI_Items[20]) && visible(UI_Item[12]));
  tapAndWait({"PushButton_Close_ItemsCI"});
  // Set directly instead of playing through the use of the item. It is what brings out the next
  // companion in area 2.
  state().flag_Use02 = true;
  flyTo(*this, {2});
  tapAndWait({"PushButton_Map2_2_Item03_Get", "PushButton_Close_ItemsCI"});
  EXPECT_TRUE(saved().flag_Item02 && saved().flag_Item03);
  flyTo(*this, {5});
  EXPECT_FALSE(visible(map2_5[9]));
}

TEST_F(AreaPropsTest, EveryCartridgeAndDecorationAdriftEntersTheCollectionOnce) {
  State progress = poweredModule(3);
  progress.flag_Use02_2 = progress.flag_Use03 = progress.flag_Use04 = progress.flag_Item05 = true;
  startOutside(progress);
  struct Cartridge {
    int area;
    std::string button;
    int entry;
  };
  for (const Cartridge& each :
       {Cartridge{1, "PushButton_Map2_1_Deb_BlackCTG", 2}, Cartridge{2, "PushButton_map2_2_ReciCTG10", 9},
        Cartridge{3, "PushButton_map2_3_ReciCTG04", 6}, Cartridge{7, "PushButton_map2_7_ReciCTG06", 7},
        Cartridge{9, "PushButton_map2_9_ReciCTG08", 8}}) {
    flyTo(*this, {each.area});
    collect(each.button, each.entry);
    flyTo(*this, {5, each.area});
    EXPECT_FALSE(canTap(each.button));
    // Ends in area 5, where the flight to the next area begins.
    flyTo(*this, {5});
  }
  int companion = 0;
  // The companion's number is the position in this list, so area 8 belongs to the fifth and the
  // areas must not be sorted.
  for (const int area : {1, 3, 7, 9, 8}) {
    const std::string prefix =
        "PushButton_map2_" + std::to_string(area) + "_Deb_I" + std::to_string(++companion) + "Dc";
    for (int piece = 1; piece <= 3; ++piece) {
      flyTo(*this, {area});
      // Three entries for each companion, following the cartridges: the first one's pieces are 13
      // to 15, the fifth one's 25 to 27.
      collect(prefix + std::to_string(piece), 9 + 3 * companion + piece);
      // The remainder picks the next piece and wraps round, so after the third it checks that the
      // first has not come back.
      EXPECT_FALSE(canTap(prefix + std::to_string(piece % 3 + 1))) << "the next waits for the next visit";
      flyTo(*this, {5});
    }
  }
  EXPECT_TRUE(allSet(saved(), kPieceFoundFlags));
}

}  // namespace
}  // namespace perigee
