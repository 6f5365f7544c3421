/*
 * Runs the close-up visits to four places in the outer areas. All follow one path: `approach`
 * brings the character near, `enter` opens and furnishes the close-up, `settleIn` ends the
 * approach, then `leave`, `returnToArea` and `floatOn` lead back. What differs sits in the table
 * `kPlaces`, whose `furnish` handler shows what is there according to the state. The `visiting`
 * flag is set in `enter` and cleared in `returnToArea`, each time before the next `BGMCtrl`.
 */
#include "spacewalk/visits.h"

#include "core/flag_families.h"
#include "core/music.h"
#include "spacewalk/approach.h"
#include "spacewalk/area_props.h"

namespace perigee {
namespace {

// The four close-ups number their elements alike.
constexpr int kRoot = 0;
constexpr int kPageCloseButton = 1;
constexpr int kBackButton = 2;
constexpr int kBackdrop = 5;

// One level above what the lab, the rocket and the base need for a visit, so early visitors find
// them without these extras.
constexpr int kExtrasLevel = 3;

constexpr Element kUfoFleesSound = SE_BG[54];
constexpr Element kUfoEnteredSound = SE_BG[55];
constexpr Element kAllInOneCartridge = CI_map2_1[3];
constexpr Element kRecipe12 = CI_map2_1[4];
constexpr Element kAlien = CI_map2_1[6];
constexpr ElementRange kAlienGreetingAndButton = CI_map2_1.range(8, 9);

constexpr Element kWatering = CI_map2_3[8];
constexpr ElementRange kBlossomsAndClue = CI_map2_3.range(9, 10);
constexpr ElementRange kSeed = CI_map2_3.range(11, 12);
constexpr Element kGrowLight = CI_map2_3[13];
/// Her straw hat, daisy and rain boots, as the companion panel has them.
constexpr Element kDewysDecorations[] = {CI_map2_3[14], CI_map2_3[15], CI_map2_3[16]};
constexpr int kDewy = 4;

constexpr Element kLooseItem4 = CI_map2_7[6];
constexpr Element kDewyWaitsForOlly{"dewyWaitsForOlly"};
constexpr Element kTreeInBloom = CI_map2_7[7];

constexpr Element kCoreDebris = CI_map2_9[6];
constexpr Element kPaperButton = CI_map2_9[7];
constexpr Element kPaper = CI_map2_9[10];

// Plays from `approach` when the level is 2, one short of what the UFO asks for.
void flyOff(GameManager& game) {
  game.play(UiSound::Refused);
  game.animate(Map2_1_UFO_Move01, "Map2_1_UFO_Goaway");
  game.play(kUfoFleesSound);
}

void Map2_1_Alian_Wait01(GameManager& game) { game.animate(CI_Map2_UFO_Alian01, "CI_UFO_Alian_Wait01"); }

// The presents come in turn: recipe 12 is left untouched until the cartridge is owned.
void furnishUfo(GameManager& game) {
  const State& state = game.state;
  game.setShown(kAllInOneCartridge, !state.Flag_CareCTG_AllInOne_Get);
  if (state.Flag_CareCTG_AllInOne_Get) game.setShown(kRecipe12, !state.Flag_RecipeCTG12_Get);
  // The alien comes out once both of its presents are in use.
  if (state.Flag1_ALLFunction && state.Flag_RecipeCTG12) {
    game.show(kAlien, kAlienGreetingAndButton);
    game.animate(CI_Map2_UFO_Alian01, "CI_UFO_Alian_Start01");
    game.after(1100ms, Map2_1_Alian_Wait01);
  }
}

void furnishLab(GameManager& game) {
  // The planter stays in bloom once it has been watered, and the clue stays on the screen.
  if (game.state.Flag1_LabM_Que15_1_ON) {
    game.show(kBlossomsAndClue);
    game.setShown(kSeed, !game.state.flag_Deb_Plant01);
  }
  if (game.state.PU_Level < kExtrasLevel) return;
  // The light stands for as long as the seed has not been taken; the seed itself appears only
  // after watering.
  game.setShown(kGrowLight, !game.state.flag_Deb_Plant01);
  if (game.state.flag_Deb_Plant01) game.hide(kSeed);
}

// Runs a second after the tap, and sets the flag from which `furnishLab` brings the blossoms back
// on later visits.
void CI_LabM_Use04_01(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.state.Flag1_LabM_Que15_1_ON = true;
  game.show(kBlossomsAndClue);
  game.setShown(kSeed, !game.state.flag_Deb_Plant01);
}

// Refused without companion 4. Her three decorations follow their flags in `kCompanionFlags[3]`,
// since companions count from 1.
void PushButton_CI_Map2_LabM_Use04(GameManager& game) {
  if (!game.state.flag_Item04) return game.play(UiSound::Refused);
  game.play(UiSound::Catch);
  for (std::size_t piece = 0; piece < std::size(kDewysDecorations); ++piece) {
    game.setShown(kDewysDecorations[piece], game.state.*kCompanionFlags[kDewy - 1].decorations[piece]);
  }
  game.show(kWatering);
  game.state.flag_Use04 = true;
  game.after(1s, CI_LabM_Use04_01);
}

// Item 4 is left untouched until `flag_Use03` is set; before that, `kDewyWaitsForOlly` is shown.
void furnishRocket(GameManager& game) {
  game.setShown(kDewyWaitsForOlly, !game.state.flag_Use03);
  if (game.state.flag_Use03) game.setShown(kLooseItem4, !game.state.flag_Item04);
  if (game.state.PU_Level >= kExtrasLevel) game.show(kTreeInBloom);
}

void furnishBase(GameManager& game) {
  game.setShown(kCoreDebris, !game.state.Flag1_Deb_CoreM);
  if (game.state.PU_Level >= kExtrasLevel) game.show(kPaperButton);
}

// The page's close button replaces the back button, so that leaving waits until the paper is put
// away.
void PushButton_CI_Map2_CoreM_Que15(GameManager& game) {
  game.play(UiSound::Move);
  game.show(CI_map2_9[kRoot], kPaper, CI_map2_9[kPageCloseButton]);
  game.hide(CI_map2_9[kBackButton]);
}

// One row of the table that drives a visit. Optional fields left empty skip their effect, so a new
// place needs only the fields up to `furnish`.
struct Place {
  ElementArray area;
  ElementArray closeUp;
  Element figure;
  Flag visiting;
  /// The power level from which it can be visited.
  int level;
  std::string_view button;
  std::string_view approachClip;
  /// Each is followed by 01 and 02.
  std::string_view entrySteps;
  std::string_view backSteps;
  std::string_view backButton;
  // Called at each entry with whatever the last visit left on show, so it must hide as well as
  // show where the state can have changed.
  Handler furnish;

  /// What a tap does one power level too early.
  Handler evade = nullptr;
  /// Heard as the close-up opens, before anything in it moves.
  std::optional<Element> greeting;
  /// Left over from the last visit, and gone before the close-up comes in.
  std::optional<ElementRange> clearedOnEntry;
  /// Seen from the area, and lit like the place itself.
  std::optional<Element> cargo;
  /// What goes at the back button's tap, and what goes with the close-up.
  std::optional<ElementRange> clearedOnLeaving;
  // Kept until the close-up itself is hidden, so that it does not vanish from a view still on
  // screen.
  std::optional<Element> clearedOnceOut;
  // Repeats the debris clip in `floatOn`, a second after `returnToArea` has started it.
  bool debrisReturnsTwice = false;
};

// clang-format off
constexpr Place kPlaces[] = {
    {.area = map2_1, .closeUp = CI_map2_1, .figure = map2_Chara[12], .visiting = &State::inMap2_UFO, .level = 3,
     .button = "PushButton_Map2_1_UFO", .approachClip = "Map2_1_UFO_Comming01",
     .entrySteps = "Map2_1_Move_UFO", .backSteps = "UFO_Back_map2_1_", .backButton = "PushButton_Map2_UFO_Back01",
     .furnish = furnishUfo, .evade = flyOff, .greeting = kUfoEnteredSound},
    {.area = map2_3, .closeUp = CI_map2_3, .figure = map2_Chara[13], .visiting = &State::inMap2_LabM, .level = 2,
     .button = "PushButton_Map2_3_LabModule", .approachClip = "Map2_3_LabM_Comming01",
     .entrySteps = "Map2_3_Move_LabM", .backSteps = "LabM_Back_map2_3_", .backButton = "PushButton_Map2_LabM_Back01",
     .furnish = furnishLab, .clearedOnEntry = kBlossomsAndClue,
     .clearedOnLeaving = CI_map2_3.range(kWatering.index, kBlossomsAndClue.last)},
    {.area = map2_7, .closeUp = CI_map2_7, .figure = map2_Chara[14], .visiting = &State::inMap2_Rocket, .level = 2,
     .button = "PushButton_Map2_7_TreeRocket", .approachClip = "Map2_7_Rocket_Comming01",
     .entrySteps = "Map2_7_Move_Rocket", .backSteps = "Rocket_Back_map2_7_", .backButton = "PushButton_Map2_Rocket_Back01",
     .furnish = furnishRocket, .clearedOnceOut = kTreeInBloom, .debrisReturnsTwice = true},
    {.area = map2_9, .closeUp = CI_map2_9, .figure = map2_Chara[15], .visiting = &State::inMap2_CoarM, .level = 2,
     .button = "PushButton_Map2_9_CoreModule", .approachClip = "Map2_9_CoreM_Comming01",
     .entrySteps = "Map2_9_Move_CoreM", .backSteps = "CoreM_Back_map2_9_", .backButton = "PushButton_Map2_CoreM_Back01",
     .furnish = furnishBase, .cargo = Map2_9_CoreModule_Disp01},
};
// clang-format on

void light(GameManager& game, const Place& place, std::string_view clip) {
  game.animate(place.area[CornerProp::Lighting], clip);
  if (place.cargo) game.animate(*place.cargo, clip);
}

void approach(GameManager& game, const Place& place) {
  // For the UFO, level 2 makes it flee and then stops at the next check, level 1 or less does
  // nothing, and 3 or more goes through to the visit.
  if (place.evade != nullptr && game.state.PU_Level == place.level - 1) place.evade(game);
  if (game.state.PU_Level < place.level) return;
  startApproach(game, place.figure);
  game.animate(place.area[CornerProp::Motion], place.approachClip);
  light(game, place, "Map2_BG_GoNear01");
  game.animate(place.area[CornerProp::Debris], "Map2_5_PowOffDeb_End");
  // Leaves the approach clip three seconds before the close-up covers the area.
  game.after(3s, numbered(place.entrySteps, 1));
}

void enter(GameManager& game, const Place& place) {
  if (place.greeting) game.play(*place.greeting);
  game.state.*place.visiting = true;
  // The close button belongs to an opened page, so each entry starts without it.
  game.hide(kFigure, place.figure, place.closeUp[kPageCloseButton]);
  game.show(place.closeUp[kRoot], place.closeUp[kBackdrop]);
  // Has to come before `furnish`, which may show the same elements again, as with the blossoms in
  // a watered lab.
  if (place.clearedOnEntry) game.hide(*place.clearedOnEntry);
  game.animate(place.closeUp[kBackdrop], "CI_Map2_BG_In01");
  place.furnish(game);
  game.after(1s, numbered(place.entrySteps, 2));
}

void settleIn(GameManager& game, const Place& place) {
  finishApproach(game, place.closeUp[kBackButton]);
  BGMCtrl(game);
}

void leave(GameManager& game, const Place& place) {
  startLeaving(game, place.closeUp[kBackButton], place.closeUp[kBackdrop]);
  // Goes at the tap, a second before the close-up itself is hidden.
  if (place.clearedOnLeaving) game.hide(*place.clearedOnLeaving);
  game.after(1s, numbered(place.backSteps, 1));
}

void returnToArea(GameManager& game, const Place& place) {
  game.hide(place.closeUp[kRoot], place.closeUp[kBackdrop]);
  if (place.clearedOnceOut) game.hide(*place.clearedOnceOut);
  game.animate(place.area[CornerProp::Debris], "Map2_5_PowOffDeb_Start");
  // This waiting clip serves all four places, not only the UFO.
  game.animate(place.area[CornerProp::Motion], "Map2_1_UFO_Wait");
  light(game, place, "Map2_BG_Light01");
  // Cleared before the character is restored and before `floatOn` calls `BGMCtrl`.
  game.state.*place.visiting = false;
  restoreCharacter(game);
  game.after(1s, numbered(place.backSteps, 2));
}

void floatOn(GameManager& game, const Place& place) {
  if (place.debrisReturnsTwice) game.animate(place.area[CornerProp::Debris], "Map2_5_PowOffDeb_Start");
  finishLeaving(game);
  BGMCtrl(game);
}

}  // namespace

void registerVisits(GameManager& game) {
  // The lambdas refer to an element of the static table, not to the loop variable, so the
  // reference stays valid after the loop.
  for (const Place& place : kPlaces) {
    game.on(place.button, [&] { approach(game, place); });
    // `Map2_1_Move_UFO` with 1 becomes `Map2_1_Move_UFO01`, the name that `approach` schedules.
    game.on(numbered(place.entrySteps, 1), [&] { enter(game, place); });
    game.on(numbered(place.entrySteps, 2), [&] { settleIn(game, place); });
    game.on(place.backButton, [&] { leave(game, place); });
    game.on(numbered(place.backSteps, 1), [&] { returnToArea(game, place); });
    game.on(numbered(place.backSteps, 2), [&] { floatOn(game, place); });
  }
  game.on({HANDLER(Map2_1_Alian_Wait01), HANDLER(PushButton_CI_Map2_LabM_Use04), HANDLER(CI_LabM_Use04_01),
           HANDLER(PushButton_CI_Map2_CoreM_Que15)});
}

}  // namespace perigee
