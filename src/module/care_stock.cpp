/*
 * Opens and shuts the two stock boxes of wall 3 and lets the player take the two cartridges. A
 * press starts a door clip and schedules a second step one second later, which changes the
 * pictures once the door has arrived. Whether a box is open, and whether the right one has been
 * oiled, is kept in flags of the shared game state, through which steps that run at different
 * times learn of each other. registerCareStock binds the presses and the steps to their names.
 */
#include "core/floating_parts.h"
#include "module/care_unit.h"
#include "panels/collection.h"

// The two stock boxes under the capsule, and the cartridges to be found on its wall.
namespace perigee {
namespace {

constexpr Element kLeftDoor = Map1_3_L_StockCover_PowON;
constexpr Element kLeftClosedLook = map1_3[62];
constexpr Element kLeftOpenLook = map1_3[63];
constexpr Element kLeftButton = map1_3[64];
constexpr Element kPaper = map1_3[65];

constexpr Element kRightDoor = Map1_3_R_StockCover_PowON;
constexpr Element kRightClosedLook = map1_3[72];
constexpr Element kRightOpenLook = map1_3[73];
constexpr Element kRightButton = map1_3[74];
constexpr Element kAromaCartridge = map1_3[75];
constexpr Element kOilCanAtWork = map1_3[76];

constexpr Element kCloseUp = CI_map1_3[0];
constexpr Element kPaperPage = CI_map1_3[15];

// A press on `button` hides `object` and sets `owned`; 200 ms later `step` reveals the collection
// entry numbered `entry`.
struct Pickup {
  std::string_view button;
  std::string_view step;
  Element object;
  Flag owned;
  int entry;
};

// clang-format off
constexpr Pickup kPickups[] = {
    {.button = "PushButton_Map1_3_Float_SoapCTG", .step = "Get_BodyUnit_CoapCTG01",
     .object = kSoapCartridge.floating, .owned = &State::Flag_CareCTG_Soap_Get, .entry = 1},
    {.button = "PushButton_Map1_3_Get_AromaCTG", .step = "Get_BodyUnit_AromaCTG01",
     .object = kAromaCartridge, .owned = &State::Flag_CareCTG_Aroma_Get, .entry = 3},
};
// clang-format on

void registerPickup(GameManager& game, const Pickup& pickup) {
  // Both handlers keep a reference to the pickup and run after this call has returned, so the
  // pickup has to outlive them. The elements of kPickups do.
  game.on(pickup.button, [&game, &pickup] {
    game.play(UiSound::Catch);
    game.hide(pickup.object);
    game.state.*pickup.owned = true;
    game.after(200ms, pickup.step);
  });
  game.on(pickup.step, [&game, &pickup] { revealCollectionEntry(game, pickup.entry); });
}

void Map1_3_StockBoxL_Open01(GameManager& game) {
  game.play(UiSound::StepDone);
  // A box that was shut again in the meantime keeps its door.
  if (game.state.Flag_Map1_3StockL_Open) game.hide(kLeftDoor);
}

void PushButton_map1_3_StockBoxL01(GameManager& game) {
  game.hide(kLeftButton, kLeftClosedLook);
  game.show(kLeftOpenLook, kPaper);
  game.play(UiSound::Mechanism);
  game.animate(kLeftDoor, "Map1_3_StockBoxL_Open");
  game.play(MachineSound::CoverMoves);
  game.after(1s, Map1_3_StockBoxL_Open01);
  // Set at the press and not on arrival. If the box is opened at 0 s and shut at 0.5 s, the flag
  // is false again when Map1_3_StockBoxL_Open01 runs at 1 s, and the door stays in view.
  game.state.Flag_Map1_3StockL_Open = true;
}

void PushButton_Map1_3_StockBoxL_Que12(GameManager& game) {
  game.play(UiSound::Move);
  game.show(kCloseUp, kPaperPage);
}

void Map1_3_StockBoxL_Close01_1(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.hide(kPaper, kLeftOpenLook);
  game.show(kLeftButton, kLeftClosedLook);
}

void Map1_3_StockBoxL_Close01(GameManager& game) {
  // A finished opening has hidden the door, so it must be shown again for the closing clip to be
  // seen.
  game.show(kLeftDoor, kLeftOpenLook);
  game.hide(kLeftClosedLook);
  game.animate(kLeftDoor, "Map1_3_StockBoxL_Close");
  game.play(MachineSound::CoverMoves);
  game.state.Flag_Map1_3StockL_Open = false;
  game.after(1s, Map1_3_StockBoxL_Close01_1);
}

// `arrival` runs one second after the clip is started; the clip itself does not trigger it.
void moveRightDoor(GameManager& game, std::string_view clip, Handler arrival) {
  game.hide(kRightClosedLook);
  game.show(kRightOpenLook);
  game.animate(kRightDoor, clip);
  game.after(1s, arrival);
}

void Map1_3_StockBoxR_Open01(GameManager& game) {
  game.state.Flag_Map1_3StockR_Open = true;
  game.play(UiSound::StepDone);
  // This step ends every opening of the right box, so it lifts the blocker even when no oiling
  // came before.
  game.hide(kOilCanAtWork, kRightDoor, kRoomBlocker);
  game.show(kModuleArrows);
}

void Map1_3_StockBoxR_Use03_1(GameManager& game) {
  game.state.flag_Use03 = true;
  moveRightDoor(game, "Map1_3_StockBoxR_Lost", Map1_3_StockBoxR_Open01);
}

/// The right box is stuck until the oil can has seen to it.
void PushButton_map1_3_StockBoxR01(GameManager& game) {
  const State& state = game.state;
  // With neither flag set, the error clip is the whole answer. With flag_Use03 the door opens
  // within 1 s. With flag_Item03 alone, the oil can works for 1.5 s first, so the opening takes
  // 2.5 s.
  if (!state.flag_Use03 && !state.flag_Item03) return game.animate(kRightDoor, "Map1_3_StockBoxR_Error");
  // The closing step hides the cartridge whether or not it was taken, so each opening decides
  // afresh from the flag.
  game.setShown(kAromaCartridge, !state.Flag_CareCTG_Aroma_Get);
  if (state.flag_Use03) return moveRightDoor(game, "Map1_3_StockBoxR_Open", Map1_3_StockBoxR_Open01);
  game.hide(kModuleArrows);
  game.show(kRoomBlocker, kOilCanAtWork);
  game.after(1500ms, Map1_3_StockBoxR_Use03_1);
}

void Map1_3_StockBoxR_Close01_1(GameManager& game) {
  game.play(UiSound::Mechanism);
  game.hide(kAromaCartridge, kRightOpenLook);
  game.show(kRightButton, kRightClosedLook);
}

void Map1_3_StockBoxR_Close01(GameManager& game) {
  game.show(kRightDoor);
  game.state.Flag_Map1_3StockR_Open = false;
  moveRightDoor(game, "Map1_3_StockBoxR_Close", Map1_3_StockBoxR_Close01_1);
}

}  // namespace

void registerCareStock(GameManager& game) {
  for (const Pickup& pickup : kPickups) registerPickup(game, pickup);
  game.on({HANDLER(PushButton_map1_3_StockBoxL01), HANDLER(Map1_3_StockBoxL_Open01),
           HANDLER(PushButton_Map1_3_StockBoxL_Que12), HANDLER(Map1_3_StockBoxL_Close01),
           HANDLER(Map1_3_StockBoxL_Close01_1), HANDLER(PushButton_map1_3_StockBoxR01),
           HANDLER(Map1_3_StockBoxR_Use03_1), HANDLER(Map1_3_StockBoxR_Open01), HANDLER(Map1_3_StockBoxR_Close01),
           HANDLER(Map1_3_StockBoxR_Close01_1)});
}

}  // namespace perigee
