/*
 * Opens and shuts the life unit's two stock boxes and handles the paper, the cartridge and the
 * films. Opening runs through startOpening, unlatch, slideOpen and offerContent, closing through
 * slideShut and latch, and each step schedules the next by a numbered name. Both boxes share these
 * steps and differ in their StockBox description and in the right one's lock. Flag_RecipeCTG02_Get
 * decides what the right box shows and what its content button does.
 */
#include "core/lock_panel.h"
#include "module/life_unit.h"
#include "panels/collection.h"

// The life unit's two stock boxes and what lies in them.
namespace perigee {
namespace {

constexpr Element kCartridge = map1_4[88];
constexpr Element kFilms = map1_4[89];
constexpr Element kFoldedPaper = CI_map1_4[67];
constexpr Element kUnfoldedPaper = CI_map1_4[68];

constexpr int kRightBoxLock = 7;
constexpr int kCartridgeEntry = 5;

struct StockBox {
  /// Part of the names of its steps and clips.
  std::string_view name;
  Flag open;
  Element door;
  // Plays the same clips as `door`, at the same time.
  Element copyDoor;
  Element latchLight;
  Element openMark;
  Element interior;
  Element button;
  Element contentButton;
  bool holdsCartridge = false;

  std::string onWall(std::string_view suffix) const { return "Map1_4_" + std::string(name) + std::string(suffix); }
  std::string openingStep(int step) const { return numbered(onWall("_Open"), step); }
  // Unlike the opening steps, these names lack the "Map1_4_" in front: the left box gives
  // "StockBoxL_Cover_Close" followed by the step number.
  std::string closingStep(int step) const { return numbered(std::string(name) + "_Cover_Close", step); }
};

// clang-format off
constexpr StockBox kLeftBox{
    .name = "StockBoxL", .open = &State::Flag_LU_StockBoxL_Open, .door = Map1_4_MM_LStock_PowON,
    .copyDoor = Map1_4a_MM_LStock_PowON, .latchLight = Map1_4_StockBoxL_OpenEf01, .openMark = map1_4[74],
    .interior = map1_4[75], .button = life_wall::kLeftBoxButton, .contentButton = map1_4[77]};
constexpr StockBox kRightBox{
    .name = "StockBoxR", .open = &State::Flag_LU_StockBoxR_Open, .door = Map1_4_MM_RStock_PowON,
    .copyDoor = Map1_4a_MM_RStock_PowON, .latchLight = Map1_4_StockBoxR_OpenEf01, .openMark = map1_4[84],
    .interior = map1_4[85], .button = life_wall::kRightBoxButton,
    .contentButton = map1_4[87], .holdsCartridge = true};
// clang-format on

void startOpening(GameManager& game, const StockBox& box) {
  game.play(UiSound::Tap);
  game.hide(box.button);
  // Counted from the press, the latch opens at 300 ms, the door starts to slide at 600 ms and the
  // content can be tapped at 1.5 s.
  game.after(300ms, box.openingStep(1));
  // Set at the press, so the box counts as open 1.5 s before its content is on offer.
  game.state.*box.open = true;
}

void unlatch(GameManager& game, const StockBox& box) {
  game.show(box.openMark, box.latchLight);
  game.animate(box.latchLight, "Light_Unlock01");
  game.play(UiSound::Mechanism);
  game.after(300ms, box.openingStep(2));
}

void slideOpen(GameManager& game, const StockBox& box) {
  // The interior has to be there before the door moves, as the sliding door uncovers it.
  game.showBoth(box.interior);
  if (box.holdsCartridge) {
    // The two lines test the same flag in opposite ways, so the box shows either the cartridge or
    // the films.
    game.setShownBoth(kCartridge, !game.state.Flag_RecipeCTG02_Get);
    game.setShownBoth(kFilms, game.state.Flag_RecipeCTG02_Get);
  }
  game.animate({box.door, box.copyDoor}, box.onWall("_Open"));
  game.play(MachineSound::CoverMoves);
  game.after(900ms, box.openingStep(3));
}

void offerContent(GameManager& game, const StockBox& box) {
  game.play(UiSound::StepDone);
  game.show(box.contentButton);
}

void slideShut(GameManager& game, const StockBox& box) {
  game.animate({box.door, box.copyDoor}, box.onWall("_Close"));
  game.play(MachineSound::CoverMoves);
  game.after(1100ms, box.closingStep(2));
  // The box counts as shut from the start of the movement, 1.1 s before latch brings its button
  // back.
  game.state.*box.open = false;
}

void latch(GameManager& game, const StockBox& box) {
  // Kept until the door has closed; hidden any sooner, the interior would vanish while still in
  // view.
  game.hideBoth(box.interior);
  game.show(box.button);
  game.hide(box.openMark);
  game.play(UiSound::Mechanism);
  game.animate(box.latchLight, "Light_Lock01");
}

void PushButton_map1_4_StockBoxL(GameManager& game) { startOpening(game, kLeftBox); }

void PushButton_map1_4_StockBoxR(GameManager& game) {
  // Until flag_Ans07 is set, a press leads to lock 7 and leaves the box and its open flag alone.
  if (game.state.flag_Ans07) {
    startOpening(game, kRightBox);
  } else {
    openLock(game, kRightBoxLock);
  }
}

void PushButton_map1_4_Que06(GameManager& game) {
  game.show(kLifeCloseUp, kFoldingPaperPage);
  game.play(UiSound::Move);
  // Each visit starts with the folded paper, even if it was left unfolded the last time.
  game.show(kFoldedPaper);
  game.hide(kUnfoldedPaper);
}

void PushButton_CI_Que06_PaperOpen(GameManager& game) {
  game.play(UiSound::Move);
  game.hide(kFoldedPaper);
  game.show(kUnfoldedPaper);
}

void Map1_4_RecipeCTG02_Get01(GameManager& game) { game.state.Flag_RecipeCTG02_Get = true; }

void Map1_4_RecipeCTG02_Get02(GameManager& game) {
  revealCollectionEntry(game, kCartridgeEntry);
  game.show(kRightBox.contentButton);
}

void PushButton_map1_4_ReciCTG02_Que11(GameManager& game) {
  // One button does two jobs: it takes the cartridge first, and after that it opens the page with
  // the films.
  if (game.state.Flag_RecipeCTG02_Get) {
    game.show(kLifeCloseUp, kFilmsPage);
    game.play(UiSound::Move);
    return;
  }
  game.play(UiSound::Catch);
  // The button is gone during the pick-up, so a second tap cannot take the cartridge again. The
  // flag is set at 100 ms and the button returns at 200 ms, when a tap already leads to the films.
  game.hide(kRightBox.contentButton, kCartridge);
  game.after(100ms, Map1_4_RecipeCTG02_Get01);
  game.after(200ms, Map1_4_RecipeCTG02_Get02);
}

void registerSteps(GameManager& game, const StockBox& box) {
  // The handlers refer to `box` long after this call, so only a box that lasts as long as they do,
  // such as the two constants above, may be passed.
  game.on(box.openingStep(1), [&game, &box] { unlatch(game, box); });
  game.on(box.openingStep(2), [&game, &box] { slideOpen(game, box); });
  game.on(box.openingStep(3), [&game, &box] { offerContent(game, box); });
  game.on(box.closingStep(1), [&game, &box] { slideShut(game, box); });
  game.on(box.closingStep(2), [&game, &box] { latch(game, box); });
}

}  // namespace

void registerLifeStockBoxes(GameManager& game) {
  game.on({HANDLER(PushButton_map1_4_StockBoxL), HANDLER(PushButton_map1_4_StockBoxR), HANDLER(PushButton_map1_4_Que06),
           HANDLER(PushButton_CI_Que06_PaperOpen), HANDLER(PushButton_map1_4_ReciCTG02_Que11),
           HANDLER(Map1_4_RecipeCTG02_Get01), HANDLER(Map1_4_RecipeCTG02_Get02)});
  registerSteps(game, kLeftBox);
  registerSteps(game, kRightBox);
}

}  // namespace perigee
