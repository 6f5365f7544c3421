/*
 * Runs both stock boxes from one description each, a StockBox, which moveDoor, slideShut and latch
 * take as their argument. Closing is the same for both; opening is not, because the right box may
 * need oil first, so each box has its own press and arrival handlers. Delayed door steps are
 * scheduled by name, put together from the box's name and a suffix. The steps share the open flags
 * and flag_Use03 in the game state.
 */
#include "core/care_wall.h"
#include "core/floating_parts.h"
#include "module/care_unit.h"
#include "module/hold.h"
#include "panels/pickup.h"

// The two stock boxes under the capsule, and the cartridges to be found on its wall.
namespace perigee {
namespace {

constexpr Element kPaper = map1_3[65];
constexpr Element kAromaCartridge = map1_3[75];
constexpr Element kOilCanAtWork = map1_3[76];
constexpr Element kCloseUp = CI_map1_3[0];
constexpr Element kPaperPage = CI_map1_3[15];

struct StockBox {
  /// Part of the names of its steps and clips.
  std::string_view name;
  // The left box sets it at the press, the right box once its door has arrived. Both clear it as
  // soon as closing starts.
  Flag open;
  Element door;
  care_wall::Opener opener;
  Element openLook;
  Element content;
  /// Its door moves without a sound.
  bool oiled = false;

  // For the left box, the suffix "_Close01" gives "Map1_3_StockBoxL_Close01".
  std::string onWall(std::string_view suffix) const { return "Map1_3_" + std::string(name) + std::string(suffix); }
};

// clang-format off
constexpr StockBox kLeftBox{
    .name = "StockBoxL", .open = &State::Flag_Map1_3StockL_Open, .door = Map1_3_L_StockCover_PowON,
    .opener = care_wall::kLeftBox, .openLook = map1_3[63], .content = kPaper};
constexpr StockBox kRightBox{
    .name = "StockBoxR", .open = &State::Flag_Map1_3StockR_Open, .door = Map1_3_R_StockCover_PowON,
    .opener = care_wall::kRightBox, .openLook = map1_3[73], .content = kAromaCartridge, .oiled = true};
// clang-format on

// A socket may stand open for its cartridge before the cartridge is found on this very wall.
// clang-format off
constexpr Pickup kPickups[] = {
    {.button = "PushButton_Map1_3_Float_SoapCTG", .step = "Get_BodyUnit_CoapCTG01",
     .object = kSoapCartridge.floating, .owned = &State::Flag_CareCTG_Soap_Get, .entry = 1,
     .alsoShow = care_wall::showCartridgesAtHand},
    {.button = "PushButton_Map1_3_Get_AromaCTG", .step = "Get_BodyUnit_AromaCTG01",
     .object = kAromaCartridge, .owned = &State::Flag_CareCTG_Aroma_Get, .entry = 3,
     .alsoShow = care_wall::showCartridgesAtHand},
};
// clang-format on

void moveDoor(GameManager& game, const StockBox& box, std::string_view motion, std::string_view arrival) {
  game.hide(box.opener.lamp);
  game.show(box.openLook);
  game.animate(box.door, box.onWall(motion));
  // `oiled` is fixed in the description and does not follow flag_Use03, so the right door makes no
  // cover sound even on its first opening.
  if (!box.oiled) game.play(MachineSound::CoverMoves);
  // The name built here has to be one that is registered, or the movement would never be finished.
  game.after(1s, box.onWall(arrival));
}

void slideShut(GameManager& game, const StockBox& box) {
  care_wall::showStock(game);
  game.show(box.door);
  // Cleared before the door moves, so that a left opening step still on its way finds the box shut
  // and does not hide the door.
  game.state.*box.open = false;
  moveDoor(game, box, "_Close", "_Close01_1");
}

void latch(GameManager& game, const StockBox& box) {
  game.play(UiSound::Mechanism);
  // The content leaves only now, behind the shut door; removed in slideShut, it would vanish
  // before the player's eyes.
  game.hide(box.content, box.openLook);
  game.show(box.opener.button, box.opener.lamp);
}

void Map1_3_StockBoxL_Open01(GameManager& game) {
  game.play(UiSound::StepDone);
  // A box that was shut again in the meantime keeps its door.
  if (game.state.*kLeftBox.open) game.hide(kLeftBox.door);
}

void PushButton_map1_3_StockBoxL01(GameManager& game) {
  game.hide(kLeftBox.opener.button);
  game.show(kPaper);
  game.play(UiSound::Mechanism);
  moveDoor(game, kLeftBox, "_Open", "_Open01");
  game.state.*kLeftBox.open = true;
}

void PushButton_Map1_3_StockBoxL_Que12(GameManager& game) {
  game.play(UiSound::Move);
  game.show(kCloseUp, kPaperPage);
}

void Map1_3_StockBoxR_Open01(GameManager& game) {
  game.state.*kRightBox.open = true;
  game.play(UiSound::StepDone);
  game.hide(kOilCanAtWork, kRightBox.door);
  // Ends the hold taken for the oiling. An ordinary opening comes through here too, although it
  // took no hold.
  releaseModule(game, kRoomBlocker);
}

void Map1_3_StockBoxR_Use03_1(GameManager& game) {
  game.state.flag_Use03 = true;
  moveDoor(game, kRightBox, "_Lost", "_Open01");
}

/// The right box is stuck until the oil can has seen to it.
void PushButton_map1_3_StockBoxR01(GameManager& game) {
  const State& state = game.state;
  if (!state.flag_Use03 && !state.flag_Item03) return game.animate(kRightBox.door, kRightBox.onWall("_Error"));
  game.setShown(kAromaCartridge, !state.Flag_CareCTG_Aroma_Get);
  // Once oiled, the box opens in 1 s without holding the player.
  if (state.flag_Use03) return moveDoor(game, kRightBox, "_Open", "_Open01");
  holdModule(game, kRoomBlocker);
  game.hide(care_wall::kRightBoxWantsOil);
  game.show(kOilCanAtWork);
  // The hold lasts 2.5 s: 1.5 s for the oil can, then 1 s for the "_Lost" clip, until
  // Map1_3_StockBoxR_Open01 releases it.
  game.after(1500ms, Map1_3_StockBoxR_Use03_1);
}

void registerSteps(GameManager& game, const StockBox& box) {
  // The handlers keep `box` by reference, so it has to outlive them; kLeftBox and kRightBox do, as
  // constants at namespace scope.
  game.on(box.onWall("_Close01"), [&game, &box] { slideShut(game, box); });
  game.on(box.onWall("_Close01_1"), [&game, &box] { latch(game, box); });
}

}  // namespace

void registerCareStockBoxes(GameManager& game) {
  for (const Pickup& pickup : kPickups) registerPickup(game, pickup);
  game.on({HANDLER(PushButton_map1_3_StockBoxL01), HANDLER(Map1_3_StockBoxL_Open01),
           HANDLER(PushButton_Map1_3_StockBoxL_Que12), HANDLER(PushButton_map1_3_StockBoxR01),
           HANDLER(Map1_3_StockBoxR_Use03_1), HANDLER(Map1_3_StockBoxR_Open01)});
  registerSteps(game, kLeftBox);
  registerSteps(game, kRightBox);
}

}  // namespace perigee
