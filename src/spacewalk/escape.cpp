/*
 * Plays the first half of the escape as a chain from EscapeDemo_1 to EscapeDemo_7, which hands
 * over to EscapeDemo_8 after 25.5 seconds in all. The scenes alternate between the cockpit,
 * close-ups and the view from outside, and each one clears what the last left behind. Within a
 * scene, debris, digits and wing crashes are separate steps whose names come from a number or a
 * side, and registerEscape builds the same names. The state is only read, to choose which wing
 * tips and decorations are drawn.
 */
#include "spacewalk/escape.h"

#include "core/core_module.h"
#include "core/flag_families.h"
#include "spacewalk/descent.h"
#include "spacewalk/escape_stage.h"

// A swarm of debris closes in, and the core module drops from its clamp just before the swarm tears the wings off.
namespace perigee {
namespace {

constexpr Element kSwarmAlarm = CI_map2_8[58];
constexpr Element kCountdown = CI_map2_8[59];
/// The digits 1 to 5.
constexpr ElementRange kDigits = CI_map2_8.range(61, 65);
constexpr int kFirstCount = 5;

constexpr Element kCloseUp = CI_map2_10[0];
constexpr Element kSwarm = CI_map2_10[1];
constexpr Element kLastLook = CI_map2_10[2];
constexpr Element kFarewell = CI_map2_10[3];

constexpr Element kClampShut = map2_10[5];
constexpr Element kClampOpen = map2_10[6];
constexpr Element kLeftTip = map2_10[13];
constexpr Element kRightTip = map2_10[23];
/// The core module's three decorations, two pieces each.
constexpr ElementRange kDecorations[] = {map2_10.range(32, 33), map2_10.range(34, 35), map2_10.range(36, 37)};
/// Its pieces follow it.
constexpr Element kDebris = map2_10[40];
// One delay for each piece, so the length of this list sets kDebrisCount. The five pieces are
// elements 41 to 45, right after kDebris at 40.
constexpr Milliseconds kDebrisDelays[] = {100ms, 500ms, 1s, 1500ms, 2s};
constexpr int kDebrisCount = std::ssize(kDebrisDelays);

struct WingCrash {
  std::string_view side;
  Milliseconds delay;
  Element sections[3];
  Element wholePaddle;
  Element brokenPaddle;

  // The side goes into the middle of the name, as in "Esc_SAM_WingL2_2_Crash"; scheduling and
  // registration both take it from here.
  std::string step() const { return "Esc_SAM_Wing" + std::string(side) + "2_2_Crash"; }
};

constexpr WingCrash kWingCrashes[] = {
    {.side = "L",
     .delay = 3500ms,
     .sections = {EscDemo_SAM_WingL1_Move, EscDemo_SAM_WingL2_Move, EscDemo_SAM_WingL3_Move},
     .wholePaddle = map2_10[14],
     .brokenPaddle = map2_10[15]},
    {.side = "R",
     .delay = 4500ms,
     .sections = {EscDemo_SAM_WingR1_Move, EscDemo_SAM_WingR2_Move, EscDemo_SAM_WingR3_Move},
     .wholePaddle = map2_10[24],
     .brokenPaddle = map2_10[25]},
};

std::string debrisStep(int piece) { return numbered("Esc_Debri", piece, "_ON"); }
std::string countStep(int count) { return "Esc_CountDown_" + std::to_string(count); }

// Runs twice, in EscapeDemo_4 and EscapeDemo_7. The last piece appears after 2 s, so the first
// wave is complete before EscapeDemo_5 clears it at 3 s.
void sendDebris(GameManager& game) {
  game.show(kDebris);
  for (int piece = 1; piece <= kDebrisCount; ++piece) game.after(kDebrisDelays[piece - 1], debrisStep(piece));
}

void countDown(GameManager& game, int count) {
  game.play(UiSound::Dial);
  // The light comes on with the first digit and stays for the rest of the count.
  if (count == kFirstCount) game.show(Cockpit::Light);
  // Digit 1 is the start of the range, so count 5 shows element 61 + 5 - 1 = 65, and the other
  // digits go out.
  game.showOnly(kDigits, kDigits.first + count - 1);
}

void crash(GameManager& game, const WingCrash& wing) {
  game.hide(wing.wholePaddle);
  game.show(wing.brokenPaddle);
  // Sections are numbered from 1 in the clips: the first section of the left wing plays
  // "Map2_Esc_SAM_WingL1_Crash".
  for (int section = 0; section < std::ssize(wing.sections); ++section) {
    game.animate(wing.sections[section],
                 "Map2_Esc_SAM_Wing" + std::string(wing.side) + std::to_string(section + 1) + "_Crash");
  }
}

void Esc_MoreM_Release(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.hide(kClampShut);
  game.show(kClampOpen);
}

void EscapeDemo_7(GameManager& game) {
  cutToSpace(game);
  game.hide(kCountdown);
  sendDebris(game);
  game.show(EscDemo_SAM_Phoenix_Move, EscDemo_CoreModule_Move);
  game.animate(EscDemo_SceneMove, "Map2_EscDemo_Scene02");
  game.animate(EscDemo_SAM_Phoenix_Move, "Map2_EscDemo_SAM02_Leave");
  game.animate(EscDemo_CoreModule_Move, "Map2_EscDemo_CoreM01_Drop");
  game.animate(EscDemo_BG_Earth, "Map2_EscDemo_Earth_Scene2");
  // The clamp opens 900 ms into the scene, well before the wings break at 3500 and 4500 ms.
  game.after(900ms, Esc_MoreM_Release);
  game.animate(EscDemo_SAM_Body01_Move, "Map2_Esc_SAM_Body01_Up");
  game.animate(EscDemo_SAM_Antena_Move, "Map2_Esc_SAM_Antena_Crash");
  game.animate(EscDemo_SAM_ArmL_Move, "Map2_Esc_SAM_ArmL_Move");
  game.animate(EscDemo_SAM_ArmR_Move, "Map2_Esc_SAM_ArmR_Move");
  for (const WingCrash& wing : kWingCrashes) game.after(wing.delay, wing.step());
  game.after(6s, EscapeDemo_8);
}

void EscapeDemo_6(GameManager& game) {
  game.hide(kCloseUp, kLastLook);
  cutToCockpit(game);
  game.hide(Cockpit::CocosFace, kSwarmAlarm);
  game.show(kCountdown);
  // Count 5 comes at 500 ms and count 1 at 500 + 4 * 1000 = 4500 ms, leaving half a second before
  // EscapeDemo_7.
  for (int count = kFirstCount; count >= 1; --count) game.after(500ms + 1s * (kFirstCount - count), countStep(count));
  game.after(5s, EscapeDemo_7);
}

void Esc_Cha_Talk01(GameManager& game) { game.show(kFarewell); }

void EscapeDemo_5(GameManager& game) {
  game.show(kCloseUp, kLastLook, kCockpitMusic);
  // Clears elements 40 to 45, the whole first wave, so that the second wave can arrive piece by
  // piece again.
  game.hide(kSpaceMusic, map2_10.range(kDebris.index, kDebris.index + kDebrisCount));
  game.after(2s, Esc_Cha_Talk01);
  game.after(4s, EscapeDemo_6);
}

void EscapeDemo_4(GameManager& game) {
  const State& state = game.state;
  game.hide(kCloseUp, kSwarm);
  cutToSpace(game);
  game.show(EscDemo_SceneMove, EscDemo_SAM_Phoenix_Move, EscDemo_CoreModule_Move);
  game.animate(EscDemo_SceneMove, "Map2_EscDemo_Scene01");
  game.animate(EscDemo_SAM_Phoenix_Move, "Map2_EscDemo_SAM01_Stop");
  game.animate(EscDemo_CoreModule_Move, "Map2_EscDemo_CoreM01_Stop");
  // Wing tips and decorations are drawn only if the player attached them.
  if (state.Flag_PaduleL07_Attach) game.show(kLeftTip);
  if (state.Flag_PaduleR07_Attach) game.show(kRightTip);
  for (int worn = 0; worn < std::ssize(kDecorations); ++worn) {
    // Companions count from 1 while the table starts at 0, hence the - 1. Each flag shows both
    // pieces of its decoration.
    if (state.*kCompanionFlags[kCoco - 1].decorations[worn]) game.show(kDecorations[worn]);
  }
  sendDebris(game);
  game.after(3s, EscapeDemo_5);
}

void EscapeDemo_3(GameManager& game) {
  game.show(kCloseUp, kSwarm);
  game.hide(Cockpit::Cabin, Cockpit::Root);
  game.after(3500ms, EscapeDemo_4);
}

void EscapeDemo_2(GameManager& game) {
  game.hide(Cockpit::CocosFace);
  game.show(kSwarmAlarm);
  game.after(2500ms, EscapeDemo_3);
}

}  // namespace

// Begins the chain and takes the ordinary outside view off the screen, since the escape animates
// its own copies of the ship.
void EscapeDemo_1(GameManager& game) {
  game.show(Cockpit::FlightMode);
  game.hide(Map2_SAM_Move);
  game.after(1500ms, EscapeDemo_2);
}

void registerEscape(GameManager& game) {
  game.on({HANDLER(EscapeDemo_1), HANDLER(EscapeDemo_2), HANDLER(EscapeDemo_3), HANDLER(EscapeDemo_4),
           HANDLER(EscapeDemo_5), HANDLER(Esc_Cha_Talk01), HANDLER(EscapeDemo_6), HANDLER(EscapeDemo_7),
           HANDLER(Esc_MoreM_Release)});
  for (int piece = 1; piece <= kDebrisCount; ++piece) {
    // The number is captured by value because the handler runs long after the loop has ended.
    game.on(debrisStep(piece), [&game, piece] { game.show(map2_10[kDebris.index + piece]); });
  }
  for (int count = 1; count <= kFirstCount; ++count) {
    game.on(countStep(count), [&game, count] { countDown(game, count); });
  }
  // Keeps a reference to the row, which outlives the loop because kWingCrashes has static storage.
  for (const WingCrash& wing : kWingCrashes) game.on(wing.step(), [&game, &wing] { crash(game, wing); });
}

}  // namespace perigee
