/*
 * Draws the debris radar: a marker for each thing that is within reach and not yet taken, and the
 * two robot arms. Tables tie each marker to the flags that release it and remove it, and
 * EVAUnit_MainMonitor_Rader_ON walks through them. Nothing is remembered here, so a change in the
 * game state shows at the next drawing. The arms are drawn by a separate call, which the monitor
 * makes whether or not the radar is on.
 */
#include "core/eva_wall.h"
#include "core/flag_families.h"
#include "core/module_animations.h"
#include "module/eva_unit.h"

namespace perigee {
namespace {

using namespace eva_wall;

constexpr ElementArray kRadar = CI_EVAU_DebriRader;
/// The UFO, the lab, the rocket and the base.
constexpr ElementRange kLandmarks = kRadar.range(1, 4);
constexpr int kLandmarkLevel = 2;
/// Dewy only comes out of the rocket once Olly has oiled the care capsule's stuck box.
constexpr Element kDewyWaitsForOlly{"radarDewyWaitsForOlly"};

/// Marked from a power level on, until it is taken.
struct Find {
  Element marker;
  int level;
  Flag taken;
  /// What has to be taken first.
  Flag follows = nullptr;
};

// Markers 10 and 12 form a chain: at level 2 marker 10 shows first, and once its cartridge is
// taken it goes and marker 12 appears in the same drawing.
constexpr Find kFinds[] = {
    {.marker = kRadar[5], .level = 1, .taken = &State::Flag_CareCTG_Black_Get},
    {.marker = kRadar[6], .level = 1, .taken = &State::Flag_RecipeCTG04_Get},
    {.marker = kRadar[7], .level = 2, .taken = &State::Flag_RecipeCTG06_Get},
    {.marker = kRadar[8], .level = 2, .taken = &State::Flag_RecipeCTG08_Get},
    {.marker = kRadar[9], .level = 3, .taken = &State::Flag_RecipeCTG10_Get},
    {.marker = kRadar[10], .level = 2, .taken = &State::Flag_CareCTG_AllInOne_Get},
    {.marker = kRadar[12],
     .level = 2,
     .taken = &State::Flag_RecipeCTG12_Get,
     .follows = &State::Flag_CareCTG_AllInOne_Get},
    {.marker = kRadar[30], .level = 2, .taken = &State::flag_Item04},
    {.marker = kRadar[31], .level = 2, .taken = &State::Flag1_Deb_CoreM},
};

/// A companion's three decorations, which turn up one after another.
struct Decorations {
  Flag released;
  // The three pieces use this marker and the next two, so a set starting at 13 fills 13 to 15 and
  // the next one starts at 16.
  int firstMarker;
  std::array<Flag, 3> taken;
};

constexpr Decorations kDecorations[] = {
    {&State::flag_Use01, 13, flagRun<3>(&State::flag_Deb_I1Dc1)},
    {&State::flag_Use02_2, 16, flagRun<3>(&State::flag_Deb_I2Dc1)},
    {&State::flag_Use03, 19, flagRun<3>(&State::flag_Deb_I3Dc1)},
    {&State::flag_Use04, 22, flagRun<3>(&State::flag_Deb_I4Dc1)},
    {&State::flag_Item05, 25, flagRun<3>(&State::flag_Deb_I5Dc1)},
};

struct RadarArm {
  const ArmPanel& panel;
  Element working;
  Element idle;
  int firstMarker;
};

constexpr RadarArm kRadarArms[] = {
    {.panel = kArmPanels[0], .working = kRadar[38], .idle = kRadar[39], .firstMarker = 32},
    {.panel = kArmPanels[1], .working = kRadar[40], .idle = kRadar[41], .firstMarker = 35},
};

void markFinds(GameManager& game) {
  const State& state = game.state;
  if (state.PU_Level >= kLandmarkLevel) game.show(kLandmarks);
  for (const Find& find : kFinds) {
    const bool inReach = state.PU_Level >= find.level && (find.follows == nullptr || state.*find.follows);
    // A find out of reach is skipped, not hidden, so its marker stays as it was.
    if (inReach) game.setShown(find.marker, !(state.*find.taken));
  }
}

void markDecorations(GameManager& game, const Decorations& set) {
  const State& state = game.state;
  if (!(state.*set.released)) return;
  for (int piece = 0; piece < std::ssize(set.taken); ++piece) {
    // Each piece waits for the one before it. With only the first piece of the set at 13 taken,
    // marker 13 is hidden, 14 is shown and 15 is left alone.
    const bool adrift = piece == 0 || state.*set.taken[piece - 1];
    if (adrift) game.setShown(kRadar[set.firstMarker + piece], !(state.*set.taken[piece]));
  }
}

/// The first part drifts at once, and one more with each lock of the arms' tier.
void markArmParts(GameManager& game, const RadarArm& arm) {
  const State& state = game.state;
  if (!state.Flag1_EVA_Arms_Start) return;
  for (int part = 0; part < kArmPieces; ++part) {
    // With PowLv2_Flo at 1, parts 0 and 1 are adrift and part 2 waits for 2. armPartsAdrift in the
    // task list uses the same steps, so the two have to change together.
    const bool adrift = part == 0 || state.PowLv2_Flo >= part;
    if (adrift) game.setShown(kRadar[arm.firstMarker + part], !(state.*arm.panel.pieces[part]));
  }
}

}  // namespace

void EVAUnit_MainMonitor_Rader_ON(GameManager& game) {
  // This function does not ask whether the radar is on; showRadar tests that before calling it.
  const bool jointOpen = game.state.flag_Ans08;
  game.show(kRadar[0]);
  showOnMonitor(game, CI_Map1_2EVAM_Amtenna1, true);
  showOnMonitor(game, CI_Map1_2EVAM_BottomArms1, jointOpen);
  game.setShown(kJointQuestion.group, !jointOpen);
  if (!jointOpen) game.show(kJointQuestion.button);
  markFinds(game);
  // The care capsule's right box sets flag_Use03. The same flag releases the decorations from
  // marker 19 on, so the sign goes in the drawing that first marks them.
  game.setShown(kDewyWaitsForOlly, !game.state.flag_Use03);
  for (const Decorations& set : kDecorations) markDecorations(game, set);
  for (const RadarArm& arm : kRadarArms) markArmParts(game, arm);
}

void showArmsOnRadar(GameManager& game) {
  for (const RadarArm& arm : kRadarArms) {
    const bool attached = game.state.*arm.panel.attached;
    const bool automatic = game.state.*arm.panel.automatic;
    // An arm is seen as working or as idle, never both; until it is attached, both pictures are
    // hidden.
    game.setShown(arm.working, attached && automatic);
    game.setShown(arm.idle, attached && !automatic);
  }
}

}  // namespace perigee
