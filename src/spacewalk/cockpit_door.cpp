/*
 * Turns a tap on the core module's button into one of three things, by progress: befriending the
 * module, opening the lock on its door, or flying into the cockpit. The ways in and out are chains
 * of timed steps that hold input from the first step and release it in the last.
 */
#include "spacewalk/cockpit_door.h"

#include "core/core_module.h"
#include "core/lock_panel.h"
#include "core/music.h"
#include "panels/items.h"
#include "spacewalk/approach.h"
#include "spacewalk/escape_stage.h"

namespace perigee {
namespace {

constexpr int kDoorLock = 14;
constexpr int kCockpitLock = 15;

constexpr Element kCoreButton = map2_8[12];
constexpr Element kFigureApproaching = map2_Chara[16];
constexpr Element kFigureInDoor = map2_8[20];

constexpr Element kHiddenOnEntry = CI_map2_8[2];
constexpr Element kLockButton = CI_map2_8[6];
constexpr Element kUnlockedFlash = CI_map2_8[7];

void CI_Map2_CoreM_Item05_Flag01(GameManager& game) { game.state.flag_Item05 = true; }

void CI_Map2_CoreM_Item05Get01(GameManager& game) {
  revealItem(game, kCoco);
  game.show(kCoreButton);
}

// The button stays hidden until the flag is set: the flag turns at 100 ms and the button is back
// at 300 ms, so its next tap gets past this step.
void befriend(GameManager& game) {
  game.play(UiSound::PickUp);
  game.hide(kCoreButton);
  game.after(100ms, CI_Map2_CoreM_Item05_Flag01);
  game.after(300ms, CI_Map2_CoreM_Item05Get01);
}

void Map2_8_CoreMDoorOpen01(GameManager& game) { showCoreModuleDoor(game, true); }

void Map2_8_CoreMDoorClose01(GameManager& game) {
  game.hide(kFigureInDoor);
  showCoreModuleDoor(game, false);
}

void Map2_8_Move_inCoreM03(GameManager& game) {
  game.hide(kUnlockedFlash);
  finishApproach(game, Cockpit::BackButton);
}

void Map2_8_Move_inCoreM02(GameManager& game) {
  game.hide(kFigure, kFigureApproaching, kHiddenOnEntry);
  game.show(Cockpit::Root, Cockpit::Cabin);
  BGMCtrl(game);
  game.animate(Cockpit::Cabin, "CI_Map2_BG_In01");
  // Until flag_Ans15 is set the lock's button shows. Afterwards the scan button does, with a flash
  // that Map2_8_Move_inCoreM03 hides a second later.
  game.setShown(kLockButton, !game.state.flag_Ans15);
  if (game.state.flag_Ans15) game.show(kUnlockedFlash, Cockpit::ScanButton);
  game.after(1s, Map2_8_Move_inCoreM03);
}

void Map2_8_Move_inCoreM01(GameManager& game) {
  game.hide(kFigureApproaching);
  game.show(kFigureInDoor);
  // The door starts to shut at 500 ms, ahead of the cut to the cabin at 1 s.
  game.after(500ms, Map2_8_CoreMDoorClose01);
  game.after(1s, Map2_8_Move_inCoreM02);
  // Set a second before Map2_8_Move_inCoreM02 calls BGMCtrl, which therefore runs with the new
  // value.
  game.state.inMap2_Cockpit = true;
}

// Counted from the tap that enters, the door opens at 1 s, the figure stands in it at 2 s, the
// cabin appears at 3 s and input returns at 4 s.
void PushButton_map2_8_CoreModule(GameManager& game) {
  if (!game.state.flag_Item05) return befriend(game);
  if (!game.state.flag_Ans14) return openLock(game, kDoorLock);
  startApproach(game, kFigureApproaching);
  game.animate(Map2_SAM_Move, "Map2_SAM_Move_CoreMCockpit");
  game.after(1s, Map2_8_CoreMDoorOpen01);
  game.after(2s, Map2_8_Move_inCoreM01);
}

void PushButton_CI_Map2_Cockpit_Ans15(GameManager& game) { openLock(game, kCockpitLock); }

void Cockpit_Back_map2_8_02(GameManager& game) { finishLeaving(game); }

void Cockpit_Back_map2_8_01(GameManager& game) {
  game.hide(Cockpit::Root, Cockpit::Cabin);
  BGMCtrl(game);
  // startApproach showed the figure regardless, so the player's own choice is put back here.
  restoreCharacter(game);
  game.after(1s, Cockpit_Back_map2_8_02);
}

void PushButton_CI_Map2_Cockpit_Back01(GameManager& game) {
  startLeaving(game, Cockpit::BackButton, Cockpit::Cabin);
  game.state.inMap2_Cockpit = false;
  game.after(1s, Cockpit_Back_map2_8_01);
}

}  // namespace

void registerCockpitDoor(GameManager& game) {
  game.on({HANDLER(PushButton_map2_8_CoreModule), HANDLER(CI_Map2_CoreM_Item05_Flag01),
           HANDLER(CI_Map2_CoreM_Item05Get01), HANDLER(Map2_8_CoreMDoorOpen01), HANDLER(Map2_8_Move_inCoreM01),
           HANDLER(Map2_8_CoreMDoorClose01), HANDLER(Map2_8_Move_inCoreM02), HANDLER(Map2_8_Move_inCoreM03),
           HANDLER(PushButton_CI_Map2_Cockpit_Ans15), HANDLER(PushButton_CI_Map2_Cockpit_Back01),
           HANDLER(Cockpit_Back_map2_8_01), HANDLER(Cockpit_Back_map2_8_02)});
}

}  // namespace perigee
