/*
 * Checks that a wall and its copy draw the same names, equally often, during play and after
 * relaunches. Each stage is compared with the one before through previous_, so the order of calls
 * matters, and the first is compared with an empty look.
 */
#include "support/wall_test.h"

#include <cmath>
#include <utility>

#include "core/flag_families.h"
#include "core/rooms.h"

namespace perigee {
namespace {

using testing::ContainerEq;

constexpr ElementArray kWalls[] = {map1_1, map1_2, map1_3, map1_4};
// Walls 2 and 3 stand in for their own copies.
constexpr ElementArray kCopies[] = {map1_1a, map1_2, map1_3, map1_4a};

/// A needle is told by the mark that it is nearest to.
std::string nameOf(const Sprite& sprite) {
  if (sprite.text) return sprite.text->words;
  if (sprite.picture == nullptr) return "fill";
  const std::string& name = sprite.picture->name;
  // Rounds to steps of 30 degrees, so a needle at 58 and one at 61 both end in 2.
  return name == "power_unit/needle" ? name + std::to_string(std::lround(sprite.transform.degrees / 30)) : name;
}

/// The cover of an unsolved lock is shut after a relaunch, and opens when the player comes.
bool coverOpensOnArrival(const State& state, int wall) {
  return state.Flag0_Power_ON && state.*kUnits[wall - 1].complete && !(state.*kLockSolvedFlags[wall - 1]);
}

}  // namespace

void WallTest::startHere(State progress) {
  progress.MapNo = wall_;
  startWith(progress);
}

Look WallTest::lookOf(const SceneObject& object) {
  engine().scene().posedRoot();
  DrawList sprites;
  appendSprites(object, engine().localization().current(), sprites);
  Look look;
  for (const Sprite& sprite : sprites) look.insert(nameOf(sprite));
  return look;
}

Look WallTest::wallLook() { return steadyLookOf(kWalls[wall_ - 1]); }

Look WallTest::copyLook() { return steadyLookOf(kCopies[wall_ - 1]); }

void WallTest::expectNewLookToLast(std::string_view stage) {
  SCOPED_TRACE(stage);
  wait(5s);
  const Look look = wallLook();
  const auto offered = buttonNames();
  // Compares with the last stage's look and stores the new one in the same step.
  EXPECT_NE(look, std::exchange(previous_, look));
  EXPECT_THAT(copyLook(), ContainerEq(look));

  engine().quit();
  const State here = saved();
  State opposite = here;
  // Two walls on, wrapping round: wall 1 gives 3, and wall 4 gives 2.
  opposite.MapNo = (wall_ + 1) % kWallCount + 1;
  startWith(opposite);
  // The look taken above has such a cover open, so it cannot match a wall that still waits for the
  // player.
  if (!coverOpensOnArrival(here, wall_)) {
    EXPECT_THAT(wallLook(), ContainerEq(look)) << "before the first visit";
    EXPECT_THAT(copyLook(), ContainerEq(look)) << "before the first visit";
  }

  // Starts from the state kept earlier, so nothing that happened at the opposite wall carries
  // over.
  startWith(here);
  EXPECT_THAT(wallLook(), ContainerEq(look));
  EXPECT_THAT(copyLook(), ContainerEq(look));
  EXPECT_THAT(buttonNames(), ContainerEq(offered));
}

Look WallTest::steadyLookOf(ElementArray wall) {
  Look look = lookOf(wall[0]);
  for (const char* picture : {"life_unit/bubble", "ui/halo_amber", "ui/sparkle", "cast/companion1_awake"}) {
    // Erasing by name removes every copy of it from the multiset.
    look.erase(picture);
  }
  return look;
}

std::multiset<std::string> WallTest::buttonNames() {
  std::multiset<std::string> names;
  // Names a button by its first handler, so each must have one.
  for (const ReachableButton& button : buttons()) names.insert(button.object->handlers.front());
  return names;
}

}  // namespace perigee
