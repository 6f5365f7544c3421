/*
 * Covers both arms from pieces adrift, through their fitting, to the finished arm at work or at
 * rest. Fitting a piece runs through `mount`, `tighten` and `secure`, with input held from the
 * first to the last. The arms' flags are set in `secure`, and `showRobotArms` rebuilds the picture
 * from them. One table row describes an arm, and part indices, step names and clips are derived
 * from it.
 */
#include "spacewalk/robot_arms.h"

#include "core/eva_wall.h"
#include "core/outside_animations.h"
#include "spacewalk/character.h"
#include "spacewalk/fitting.h"

// The two arms that mend the core module. Each is built from the shoulder on: upper arm, forearm, hand.
namespace perigee {
namespace {

constexpr int kUpperArm = 1;
constexpr int kHand = 3;
constexpr int kPalm = 4;
constexpr int kLeftFinger = 5;
constexpr int kRightFinger = 6;

struct RobotArm {
  std::string_view side;
  /// In `map2_SAM`: the arm as a whole. Its parts follow in the order of the numbers above.
  int whole;
  /// In `map2_8`.
  int firstLoose;
  /// Its flags, as its switch and cover on the EVA wall read them.
  const eva_wall::ArmPanel& panel;
  /// Keeps the two arms out of step.
  Milliseconds workDelay;

  // Numbers count from the whole: the left arm's hand is `map2_SAM[63]`, its palm 64 and its
  // fingers 65 and 66.
  Element part(int number) const { return map2_SAM[whole + number]; }
  // Pieces count from 1, so the right forearm is `map2_8[10]`.
  Element loose(int piece) const { return map2_8[firstLoose + piece - 1]; }
  std::string workStep() const { return "Map2_SAM_Arm" + std::string(side) + "_Work01"; }
  std::string button(int piece) const { return "PushButton_" + attaching(piece); }
  // The left forearm gives `map2_8_ArmL2_Attach`. The button puts a prefix before it, the two
  // later steps `_1` and `_2` behind it.
  std::string attaching(int piece) const {
    return "map2_8_Arm" + std::string(side) + std::to_string(piece) + "_Attach";
  }
};

constexpr RobotArm kArms[] = {
    {.side = "L", .whole = 60, .firstLoose = 6, .panel = eva_wall::kArmPanels[0], .workDelay = 100ms},
    {.side = "R", .whole = 50, .firstLoose = 9, .panel = eva_wall::kArmPanels[1], .workDelay = 1100ms},
};

void showPiece(GameManager& game, const RobotArm& arm, int piece) {
  // The upper arm brings the whole with it, which `hideRobotArms` hides to take the arm away.
  if (piece == kUpperArm) game.show(map2_SAM[arm.whole]);
  game.show(arm.part(piece));
}

void mount(GameManager& game, const RobotArm& arm, int piece) {
  // `pieces` counts from 0, so piece 3 asks for `pieces[1]`, the forearm. A refusal leaves before
  // input is held.
  if (refusedWithout(game, piece == kUpperArm ? nullptr : arm.panel.pieces[piece - 2])) return;
  game.play(UiSound::PickUp);
  holdInput(game);
  game.hide(arm.loose(piece));
  showPiece(game, arm, piece);
  if (piece == kHand) {
    game.animate({arm.part(kPalm), arm.part(kLeftFinger), arm.part(kRightFinger)}, "Map2_SAM_ArmAttach01");
  } else {
    game.animate(arm.part(piece), "Map2_SAM_ArmAttach01");
  }
  game.after(600ms, arm.attaching(piece) + "_1");
}

void tighten(GameManager& game, const RobotArm& arm, int piece) {
  game.play(UiSound::Mechanism);
  game.after(500ms, arm.attaching(piece) + "_2");
}

void secure(GameManager& game, const RobotArm& arm, int piece) {
  game.play(piece == kHand ? UiSound::SetComplete : UiSound::StepDone);
  // The hand can only go on last, so it also marks the arm as attached.
  if (piece == kHand) game.state.*arm.panel.attached = true;
  game.state.*arm.panel.pieces[piece - 1] = true;
  releaseInput(game);
}

void work(GameManager& game, const RobotArm& arm) {
  const std::string clip = "Map2_SAM_Arm_" + std::string(arm.side);
  for (int piece = kUpperArm; piece <= kHand; ++piece) {
    showPiece(game, arm, piece);
    game.animate(arm.part(piece), clip + std::to_string(piece) + "_Work");
  }
  game.animate(arm.part(kLeftFinger), clip + "3L_Work");
  game.animate(arm.part(kRightFinger), clip + "3R_Work");
}

void rest(GameManager& game, const RobotArm& arm) {
  for (int piece = kUpperArm; piece <= kHand; ++piece) {
    showPiece(game, arm, piece);
    game.animate(arm.part(piece), "Map2_SAM_Arm_" + std::string(arm.side) + std::to_string(piece) + "_Stop");
  }
  // One stop clip serves both fingers of either arm.
  game.animate({arm.part(kLeftFinger), arm.part(kRightFinger)}, "Map2_SAM_Arm_L3L_Stop");
}

/// The upper arm comes adrift at once, and each solved lock of the third tier releases one piece more.
void showReleasedPieces(GameManager& game, const RobotArm& arm) {
  // With `PowLv2_Flo` at 1, pieces 1 and 2 are handled and the hand is left untouched; from 2 on,
  // all three are handled.
  for (int piece = kUpperArm; piece <= kHand && piece - 1 <= game.state.PowLv2_Flo; ++piece) {
    const bool attached = game.state.*arm.panel.pieces[piece - 1];
    game.setShown(arm.loose(piece), !attached);
    if (attached) {
      showPiece(game, arm, piece);
    } else {
      game.hide(piece == kUpperArm ? map2_SAM[arm.whole] : arm.part(piece));
    }
  }
}

}  // namespace

void showRobotArms(GameManager& game) {
  for (const RobotArm& arm : kArms) {
    if (game.state.Flag1_EVA_Arms_Start) showReleasedPieces(game, arm);
    if (!(game.state.*arm.panel.automatic)) continue;
    if (game.state.Flag1_CoreM_ON) {
      rest(game, arm);
    } else {
      // Work begins by a delayed step, the left arm a second before the right.
      game.after(arm.workDelay, arm.workStep());
    }
  }
}

void hideRobotArms(GameManager& game) {
  for (const RobotArm& arm : kArms) game.hide(map2_SAM[arm.whole]);
}

void registerRobotArms(GameManager& game) {
  for (const RobotArm& arm : kArms) {
    for (int piece = kUpperArm; piece <= kHand; ++piece) {
      // `piece` is copied because it changes with the loop, while the arm lives in a static table.
      game.on(arm.button(piece), [&game, &arm, piece] { mount(game, arm, piece); });
      game.on(arm.attaching(piece) + "_1", [&game, &arm, piece] { tighten(game, arm, piece); });
      game.on(arm.attaching(piece) + "_2", [&game, &arm, piece] { secure(game, arm, piece); });
    }
    game.on(arm.workStep(), [&game, &arm] { work(game, arm); });
  }
}

}  // namespace perigee
