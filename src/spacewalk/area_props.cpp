/*
 * Shows, hides and animates what floats in the nine outside areas, working it out afresh from the
 * flags and the power level in State, which the code here only reads. kAreas pairs a set-up
 * handler with a clearing one for each area, and registerAreaProps makes both callable by name.
 * The four corners share one routine driven by a Corner record, while the antenna area, the
 * exterior and the core area have routines of their own.
 */
#include "spacewalk/area_props.h"

#include "core/core_module.h"
#include "core/flag_families.h"
#include "core/joint_bay.h"
#include "core/outside_grid.h"
#include "core/room_display.h"
#include "spacewalk/character.h"
#include "spacewalk/core_joint.h"
#include "spacewalk/reflector.h"
#include "spacewalk/robot_arms.h"
#include "spacewalk/wings.h"

// An area's props are put out when a flight towards it starts, and taken away on arrival in a neighbour.
namespace perigee {
namespace {

// What differs from corner to corner. The flags are pointers to members of State, so a record can
// be constexpr and still be read against the current state.
struct Corner {
  ElementArray props;
  int cartridgeLevel;
  Flag cartridgeFound;
  /// Its decorations drift here once it has done its job.
  int companion;
  Flag companionUsed;
};

// clang-format off
constexpr Corner kUfo{.props = map2_1, .cartridgeLevel = 1, .cartridgeFound = &State::Flag_CareCTG_Black_Get,
                      .companion = 1, .companionUsed = &State::flag_Use01};
constexpr Corner kLab{.props = map2_3, .cartridgeLevel = 1, .cartridgeFound = &State::Flag_RecipeCTG04_Get,
                      .companion = 2, .companionUsed = &State::flag_Use02_2};
constexpr Corner kRocket{.props = map2_7, .cartridgeLevel = 2, .cartridgeFound = &State::Flag_RecipeCTG06_Get,
                         .companion = 3, .companionUsed = &State::flag_Use03};
constexpr Corner kBase{.props = map2_9, .cartridgeLevel = 2, .cartridgeFound = &State::Flag_RecipeCTG08_Get,
                       .companion = 4, .companionUsed = &State::flag_Use04};
// clang-format on

constexpr Element kUfoPowerNeeded{"ufoPowerNeeded"};
constexpr Element kBaseAtLevel3 = map2_9[10];

constexpr Element kLooseItem3 = map2_2[0];
constexpr Element kRecipe10 = map2_2[3];

struct Bay {
  Flag solved;
  Flag lit;
  Element button;
  Element darkness;
  Element arm;
};

/// What the closed bays wait for, shown on their doors.
constexpr Element kAntennaBayPowerNeeded{"antennaBayPowerNeeded"};
constexpr Element kJointBayWaitsDish{"jointBayWaitsDish"};
constexpr Element kJointBayWaitsRadar{"jointBayWaitsRadar"};

constexpr Bay kAntennaBay{&State::flag_Ans05, &State::flag_Use02, map2_5[10], map2_5[11], map2_SAM[13]};
constexpr Bay kJointBay{&State::flag_Ans08, &State::flag_Use02_2, map2_5[12], map2_5[13], map2_SAM[12]};

/// A companion's three decorations turn up one after another.
void showNextDecoration(GameManager& game, int companion, Element first) {
  const Flags found = piecesFoundFlags(companion);
  for (int piece = 0; piece < std::ssize(found); ++piece) {
    // A piece waits for the one before it. With only the first found, piece 0 is hidden, piece 1
    // shown and piece 2 left as it was.
    if (piece > 0 && !(game.state.*found[piece - 1])) continue;
    game.setShown(Element{first.array, first.index + piece}, !(game.state.*found[piece]));
  }
}

/// The module's power is what lights up the places around it.
std::string_view lighting(const State& state) { return state.PU_Level >= 2 ? "Map2_BG_Light01" : "Map2_BG_Dark01"; }

void setUpCorner(GameManager& game, const Corner& corner) {
  const State& state = game.state;
  // Power works in steps: at level 0 the place is not put out, at 1 it appears dark, and from 2 it
  // is lit.
  if (state.PU_Level >= 1) {
    game.show(corner.props[CornerProp::Place]);
    game.animate(corner.props[CornerProp::Motion], "Map2_1_UFO_Wait");
    game.animate(corner.props[CornerProp::Lighting], lighting(state));
    game.setShown(corner.props[CornerProp::Lit], state.PU_Level >= 2);
  }
  // Tested apart from the place because the level differs: 1 for kUfo and kLab, 2 for kRocket and
  // kBase. Below it the cartridge is left untouched.
  if (state.PU_Level >= corner.cartridgeLevel) {
    game.setShown(corner.props[CornerProp::Cartridge], !(state.*corner.cartridgeFound));
  }
  // Decorations depend on the companion having been used, not on power.
  if (state.*corner.companionUsed) {
    showNextDecoration(game, corner.companion, corner.props[CornerProp::FirstDecoration]);
  }
}

void setUpUfo(GameManager& game) {
  setUpCorner(game, kUfo);
  game.setShown(kUfoPowerNeeded, game.state.PU_Level < 3);
}

void setUpBase(GameManager& game) {
  const State& state = game.state;
  setUpCorner(game, kBase);
  if (state.PU_Level < 1) return;
  // At level 1 the module is here whatever the flag says. From level 2 the flag decides, so level
  // 2 with Flag1_Deb_CoreM set hides it.
  const bool coreModuleLiesHere = state.PU_Level == 1 || !state.Flag1_Deb_CoreM;
  game.setShown(Map2_9_CoreModule_Disp01, coreModuleLiesHere);
  if (coreModuleLiesHere) game.animate(Map2_9_CoreModule_Disp01, lighting(state));
  if (state.PU_Level >= 3) game.show(kBaseAtLevel3);
}

void setUpAntennaArea(GameManager& game) {
  const State& state = game.state;
  game.setShown(kLooseItem3, state.flag_Use02 && !state.flag_Item03);
  // With the arm on, exactly one of the two reflectors shows. Without it the loose one is hidden
  // and the mounted one left alone.
  game.setShown(kLooseReflector, state.Flag1_TopArm_ON && !state.Flag1_Reflector01_Attach);
  if (state.Flag1_TopArm_ON) game.setShown(kMountedReflector, state.Flag1_Reflector01_Attach);
  if (state.PU_Level >= 3) game.setShown(kRecipe10, !state.Flag_RecipeCTG10_Get);
}

// An unsolved bay offers its button, under darkness until it is lit. A solved one loses the button
// and shows its arm, and its darkness is no longer touched.
void showBay(GameManager& game, const Bay& bay) {
  game.setShown(bay.button, !(game.state.*bay.solved));
  if (game.state.*bay.solved) {
    game.show(bay.arm);
  } else {
    game.setShown(bay.darkness, !(game.state.*bay.lit));
  }
}

void setUpExterior(GameManager& game) {
  const State& state = game.state;
  // On the way out of the hatch, the companion makes an entrance of its own a little later.
  const Flags areas = kAreaFlags;
  // True if the flag of an area other than the exterior is set. Areas count from 1, so first()
  // ends just before the exterior's own flag and subspan() starts just after it.
  const bool flyingIn = anySet(state, areas.first(kExteriorArea - 1)) || anySet(state, areas.subspan(kExteriorArea));
  // Coming from the hatch with the item adrift, its visibility is left alone here. In the other
  // cases it is set, which also hides an item already taken.
  if (flyingIn || !item2Adrift(state)) game.setShown(kLooseItem2, item2Adrift(state));
  if (state.PU_Level >= 1) showBay(game, kAntennaBay);
  if (state.Flag1_EVAU_Rader_ON) showBay(game, kJointBay);
  game.setShown(kAntennaBayPowerNeeded, state.PU_Level < 1);
  // One value answers for both signs, so at most one of them shows.
  const JointBayWait jointBayWaits = jointBayWait(state);
  game.setShown(kJointBayWaitsDish, jointBayWaits == JointBayWait::Dish);
  game.setShown(kJointBayWaitsRadar, jointBayWaits == JointBayWait::Radar);
}

void dressCoreModule(GameManager& game) {
  const CompanionFlags& coco = kCompanionFlags[kCoco - 1];
  for (int worn = 0; worn < std::ssize(coco.decorations); ++worn) {
    if (game.state.*coco.decorations[worn]) game.show(kWornCoreDecorations[worn]);
  }
  // Decorations are put on one by one, but the module comes to life only once the complete flag is
  // set.
  if (game.state.*coco.complete) bringCoreModuleToLife(game);
}

void showJoinedCoreModule(GameManager& game) {
  holdCoreModule(game);
  showCoreModulePower(game);
  if (game.state.Flag1_CoreM_ON) {
    dressCoreModule(game);
  } else {
    // The clip that also ends the docking in core_joint.cpp, so a module not yet switched on rests
    // the same way on a later visit.
    game.animate(Map2_SAM_CoreM_ON, "Map2_8_CoreM_Stop");
  }
}

void setUpCoreArea(GameManager& game) {
  // The loose decorations turn up only after flag_Item05, which befriending the module in
  // cockpit_door.cpp sets.
  if (game.state.flag_Item05) showNextDecoration(game, kCoco, map2_8[kLooseCoreDecorations.first]);
  if (game.state.Flag1_CoreM_Attach) showJoinedCoreModule(game);
  showRobotArms(game);
}

void clearCoreArea(GameManager& game) {
  game.hide(kLooseCoreDecorations);
  hideRobotArms(game);
  for (const ElementRange worn : kWornCoreDecorations) game.hide(worn);
}

void clearCorner(GameManager& game, const Corner& corner) {
  // The range is given from the cartridge at 5 to the third decoration at 6 + 2 = 8.
  game.hide(corner.props[CornerProp::Place],
            corner.props.range(CornerProp::Cartridge, CornerProp::FirstDecoration + 2));
}

// Entries of kAreas must stay in area order, since area n is looked up at n - 1: area 9 uses
// kAreas[8].
struct Area {
  Handler setUp;
  Handler clear;
};

// clang-format off
constexpr Area kAreas[kAreaCount] = {
    {setUpUfo,
     [](GameManager& game) { clearCorner(game, kUfo); }},
    {setUpAntennaArea,
     [](GameManager& game) { game.hide(kLooseItem3, kLooseReflector, kRecipe10); }},
    {[](GameManager& game) { setUpCorner(game, kLab); },
     [](GameManager& game) { clearCorner(game, kLab); }},
    {[](GameManager& game) { showLooseWingPieces(game, WingSide::Left); },
     [](GameManager& game) { hideLooseWingPieces(game, WingSide::Left); }},
    {setUpExterior,
     [](GameManager& game) { game.hide(kLooseItem2, kAntennaBay.button, kJointBay.button); }},
    {[](GameManager& game) { showLooseWingPieces(game, WingSide::Right); },
     [](GameManager& game) { hideLooseWingPieces(game, WingSide::Right); }},
    {[](GameManager& game) { setUpCorner(game, kRocket); },
     [](GameManager& game) { clearCorner(game, kRocket); }},
    {setUpCoreArea, clearCoreArea},
    {setUpBase,
     [](GameManager& game) { clearCorner(game, kBase); game.hide(kBaseAtLevel3); }},
};
// clang-format on

}  // namespace

void setUpArea(GameManager& game, int area) { kAreas[area - 1].setUp(game); }

void registerAreaProps(GameManager& game) {
  for (int area = 1; area <= kAreaCount; ++area) {
    const std::string name = "map2_" + std::to_string(area) + "_FloatDeb";
    // The area is captured by value because the loop variable is gone when the handlers run; game
    // is held by reference and must outlive them. Area 1 answers to map2_1_FloatDebCheck and
    // map2_1_FloatDeb_Hide.
    game.on(name + "Check", [&game, area] { setUpArea(game, area); });
    game.on(name + "_Hide", [&game, area] { kAreas[area - 1].clear(game); });
  }
}

}  // namespace perigee
