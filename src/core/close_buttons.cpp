/*
 * Answers the close buttons of the game's panels and close-ups. The handlers hide their elements
 * through close, and some then tidy up what the panel leaves behind: hint flags, open stock boxes,
 * an order not yet made, or a save point to set. registerCloseButtons binds them all to the game,
 * and a few are also open to other features that close a panel themselves.
 */
#include "core/close_buttons.h"

#include "core/flag_families.h"
#include "core/life_wall.h"
#include "core/lock_panel.h"
#include "core/room_display.h"

namespace perigee {
namespace {

constexpr Element kCollectionList = CI_Collect[1];
constexpr Element kBaseBackButton = CI_map2_9[2];
constexpr ElementArray kGalleries[] = {CI_Gallery01, CI_Gallery02, CI_Gallery03};

/// Hides a panel with its pages, so that it opens on its first page again.
void close(GameManager& game, const auto&... elements) {
  // Sounds once per call, so a handler with more to hide than fits one list goes on with game.hide
  // instead of a second close.
  game.play(UiSound::Close);
  game.hide(elements...);
}

void closeRightLifeStockBox(GameManager& game) {
  // Both the collection and the wall 4 close-up end here, and either may close with the box shut
  // already, hence the test.
  if (game.state.Flag_LU_StockBoxR_Open) game.call("StockBoxR_Cover_Close01");
}

void PushButton_Close_SettingCI(GameManager& game) { close(game, CI_Setting[0]); }

// Leaves CI_Setting[0] alone, so a settings panel that is up stays up.
void PushButton_Close_LanguageCI(GameManager& game) { close(game, CI_Setting[2]); }

void PushButton_Close_CollectCI(GameManager& game) {
  close(game, CI_Collect[0]);
  // The save point is only scheduled here; the box and the hint flags below are dealt with before
  // it comes.
  game.after(100ms, MakeSavePoint);
  closeRightLifeStockBox(game);
  clearAll(game.state, kCollectHintFlags);
}

void PushButton_Close_CollectItemInfo(GameManager& game) {
  // Goes back from an item to the list. The ranges pass over index 82, which keeps whatever state
  // it has.
  close(game, CI_Collect.range(2, 4), CI_Collect.range(71, 81), CI_Collect.range(83, 98));
  game.show(kCollectionList);
  closeCareStockBoxes(game);
}

void PushButton_Close_Cha_inModule(GameManager& game) {
  close(game, CI_Cha_Module[0], CI_Cha_Module[5]);
  CI_ChainM_LifeInfoOFF(game);
  CI_ChainM_EatInfoOFF(game);
  game.hide(CI_Cha_Module.range(36, 40));
  // Captions come in pairs: 42 hides 42 and 43, and 44 is left as it is.
  for (const int careCaptions : {42, 45, 48}) game.hide(CI_Cha_Module.range(careCaptions, careCaptions + 1));
}

void PushButton_Close_ItemsCI(GameManager& game) {
  close(game, CI_Items.range(0, 5));
  for (const int page : {10, 20, 30, 40, 50}) game.hide(CI_Items[page]);
  // Again pairs, one for each page above: 62 hides 62 and 63.
  for (const int comments : {62, 67, 72, 77, 82}) game.hide(CI_Items.range(comments, comments + 1));
  clearAll(game.state, kItemHintFlags);
  clearAll(game.state, kUseHintFlags);
  game.after(100ms, MakeSavePoint);
}

void PushButton_Close_UnitCheck(GameManager& game) {
  game.show(kGoEvaButton);
  close(game, CI_UnitCheck[0], CI_UnitCheck[5]);
}

void PushButton_Close_CI_Map1_1(GameManager& game) {
  close(game, CI_map1_1.range(0, 1), CI_map1_1[14], CI_map1_1.range(20, 26), CI_map1_1[28], CI_map1_1.range(30, 34));
}

void PushButton_Close_CI_Map1_2(GameManager& game) {
  close(game, CI_map1_2.range(0, 1), CI_map1_2[19], CI_map1_2[21], CI_map1_2[23], CI_map1_2[25], CI_map1_2[27]);
}

void PushButton_Close_CI_Map1_4(GameManager& game) {
  close(game, CI_map1_4.range(0, 1), CI_map1_4[35], CI_map1_4[40], CI_map1_4.range(20, 32), CI_map1_4.range(65, 66));
  // Gets the state and not the game, so it cannot hide anything; the elements have to go through
  // close.
  life_wall::dropUnmadeOrder(game.state);
  if (game.state.Flag_LU_StockBoxL_Open) game.call("StockBoxL_Cover_Close01");
  closeRightLifeStockBox(game);
}

void PushButton_Close_CI_Map1_W(GameManager& game) { close(game, CI_map1_W.range(0, 4)); }

/// Puts the paper at the base away; the visit itself goes on.
void PushButton_Close_CI_Map2_9(GameManager& game) {
  close(game, CI_map2_9[10], CI_map2_9[1]);
  // During a visit with inMap2_CoarM set, the close-up's root has to stay, or the rest of the
  // visit would vanish with the paper.
  if (!game.state.inMap2_CoarM) game.hide(CI_map2_9[0]);
  game.show(kBaseBackButton);
}

/// The escape cannot be closed.
void PushButton_Close_CI_Map2_10(GameManager& /*game*/) {}

void PushButton_Close_CI_Hint(GameManager& game) {
  close(game, HintCI_Items.range(0, 5), HintCI_Use.range(0, 5), HintCI_Ans.range(0, 15), HintCI_Collect.range(0, 17));
  game.hide(AnswerCI_Items.range(1, 5), AnswerCI_Use.range(1, 5), AnswerCI_Ans.range(1, 15),
            AnswerCI_Collect.range(1, 17));
  // Only the collection's hint flags go here. Those for items, uses and locks are cleared when the
  // item panel or the lock panel closes.
  clearAll(game.state, kCollectHintFlags);
  game.state.Answer_ON = false;
}

void PushButton_Close_CI_Gallery(GameManager& game) {
  close(game, CI_Gallery01[0], CI_Gallery02[0], CI_Gallery03[0]);
  // The flags go together with the panels, for all galleries at once, so the handler need not know
  // which one was open.
  clearAll(game.state, kGalleryFlags);
  clearAll(game.state, kGalleryPictureFlags);
}

void PushButton_Close_GalleryImages(GameManager& game) {
  constexpr int kGrid = 11;
  game.play(UiSound::Close);
  // Entry 11 is the grid and 1 to 10 are hidden, which leads back from a picture to the overview.
  // Index 0 is not touched, so the gallery itself stays open.
  for (const ElementArray& gallery : kGalleries) game.showOnly(gallery.range(1, kGrid), kGrid);
}

}  // namespace

void PushButton_Close_AnsCI(GameManager& game) {
  close(game, lockPanel(1)[0]);
  // Runs over every lock instead of asking which one is open; hiding the others changes nothing.
  for (int lock = 1; lock <= kLockCount; ++lock) game.hide(lockPanel(lock)[1]);
  clearAll(game.state, kLockHintFlags);
  // Lock 1 lies over item 1's page, whose hint it had put aside.
  if (game.state.Flag_Ans01Open) game.state.Hint_Use01 = true;
  // Reset only after the test above has read it; the other way round the hint for item 1 would
  // never come back.
  game.state.Flag_Ans01Open = false;
}

void PushButton_Close_CI_Map1_3(GameManager& game) {
  close(game, CI_map1_3.range(0, 1), CI_map1_3.range(6, 9), CI_map1_3[15]);
  closeCareStockBoxes(game);
}

void PushButton_Close_CI_Map2_5(GameManager& game) { close(game, CI_map2_5.range(0, 1)); }

void PushButton_Close_EMUnitMonitor(GameManager& game) {
  game.show(kEmuMonitorButtons);
  close(game, CI_Cha_EMUnit[0], CI_Cha_EMUnit.range(47, 59));
}

// Plays no sound, so PushButton_Close_Cha_inModule can call it after its own close without
// sounding twice. It is bound as a handler in its own right too.
void CI_ChainM_LifeInfoOFF(GameManager& game) { game.hide(CI_Cha_Module.range(6, 9), CI_Cha_Module[33]); }

void CI_ChainM_EatInfoOFF(GameManager& game) { game.hide(CI_Cha_Module.range(21, 32)); }

void closeCareStockBoxes(GameManager& game) {
  // The two boxes are tested separately, so none, one or both may be closed by a call.
  if (game.state.Flag_Map1_3StockL_Open) game.call("Map1_3_StockBoxL_Close01");
  if (game.state.Flag_Map1_3StockR_Open) game.call("Map1_3_StockBoxR_Close01");
}

void registerCloseButtons(GameManager& game) {
  game.on({HANDLER(PushButton_Close_SettingCI),     HANDLER(PushButton_Close_LanguageCI),
           HANDLER(PushButton_Close_CollectCI),     HANDLER(PushButton_Close_CollectItemInfo),
           HANDLER(PushButton_Close_EMUnitMonitor), HANDLER(PushButton_Close_Cha_inModule),
           HANDLER(PushButton_Close_ItemsCI),       HANDLER(PushButton_Close_UnitCheck),
           HANDLER(PushButton_Close_CI_Map1_1),     HANDLER(PushButton_Close_CI_Map1_2),
           HANDLER(PushButton_Close_CI_Map1_3),     HANDLER(PushButton_Close_CI_Map1_4),
           HANDLER(PushButton_Close_CI_Map1_W),     HANDLER(PushButton_Close_CI_Map2_5),
           HANDLER(PushButton_Close_CI_Map2_9),     HANDLER(PushButton_Close_CI_Map2_10),
           HANDLER(PushButton_Close_AnsCI),         HANDLER(PushButton_Close_CI_Hint),
           HANDLER(PushButton_Close_CI_Gallery),    HANDLER(PushButton_Close_GalleryImages),
           HANDLER(CI_ChainM_LifeInfoOFF),          HANDLER(CI_ChainM_EatInfoOFF)});
  // These close-ups need nothing but their root hidden, so one lambda serves them. Areas 5, 9 and
  // 10 have handlers of their own in the list above.
  for (const ElementArray& closeUp : {CI_map2_1, CI_map2_2, CI_map2_3, CI_map2_4, CI_map2_6, CI_map2_7, CI_map2_8}) {
    // The last character of the array's name completes the handler's name: CI_map2_3 gives
    // PushButton_Close_CI_Map2_3. That works for one-digit areas only. The root is copied into the
    // lambda because closeUp ends with the loop, while game is held by reference and has to
    // outlive the handler.
    game.on(std::string("PushButton_Close_CI_Map2_") + closeUp.name.back(),
            [&game, root = closeUp[0]] { close(game, root); });
  }
}

}  // namespace perigee
