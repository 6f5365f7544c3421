/*
 * Plays the title scene as a chain of named, timed steps. `start` sets off three of them, counted
 * from the same moment; `TitleDemo_Start` swaps the intro for the title screen and leads on to the
 * two logo steps. The start button clears that screen, plays the departure and loads the game
 * scene three seconds later. Delays refer to steps by string, so each name must match one bound in
 * `registerHandlers`.
 */
#include "core/title_manager.h"

#include "core/scene_names.h"
#include "core/sounds.h"
#include "platform/engine.h"

namespace perigee {
namespace {

constexpr ElementArray Loading_TorvaneLogo{"Loading_TorvaneLogo"};
constexpr ElementArray Title_Obj{"Title_Obj"};
constexpr ElementArray TitleLogo{"TitleLogo"};
constexpr ElementArray TitleFade{"TitleFade"};
constexpr ElementArray Title_SoundObj{"Title_SoundObj"};
constexpr ElementArray Title_DemoObj{"Title_DemoObj"};

constexpr Element kTitleScreen = Title_Obj[0];
constexpr Element kCharacter = Title_Obj[2];
constexpr Element kSky = Title_Obj[3];
// Includes both `kCharacter` and `kSky`, at 2 and 3, so hiding the intro hides them as well.
constexpr ElementRange kIntro = Title_Obj.range(2, 5);
constexpr ElementRange kDeparture = Title_Obj.range(6, 7);
constexpr Element Title_Cha_EndMove01 = kCharacter;

}  // namespace

void TitleManager::registerHandlers() {
  on("TitleBG01_Start01", [this] { TitleBG01_Start01(); });
  on("TorvaneLogo_OFF", [this] { hide(Loading_TorvaneLogo[0]); });
  on("TitleDemo_Start", [this] { TitleDemo_Start(); });
  on("TitleLogo_Start01", [this] { TitleLogo_Start01(); });
  on("TitleLogo_Start02", [this] { show(TitleLogo[6]); });
  on("PushButton_StartGame", [this] { PushButton_StartGame(); });
  // The start's sound ends by itself, which leaves this step nothing to stop.
  on("SE_Ef_Stop", [] {});
  on("LoadGameScene", [this] { engine().loadScene(kGameScene); });
}

void TitleManager::start() {
  after(4s, "TitleBG01_Start01");
  after(6s, "TorvaneLogo_OFF");
  after(10s, "TitleDemo_Start");
}

void TitleManager::TitleBG01_Start01() { show(Title_SoundObj.range(0, 1), kIntro); }

void TitleManager::TitleDemo_Start() {
  show(Title_DemoObj[0], kTitleScreen, TitleLogo[0]);
  hide(kIntro);
  show(Title_SoundObj.range(2, 3));
  // Counted from `start`, the logo's parts follow at 10 + 3.5 = 13.5 seconds and its last one at
  // 17.5.
  after(3500ms, "TitleLogo_Start01");
}

void TitleManager::TitleLogo_Start01() {
  show(TitleLogo.range(1, 2), TitleLogo.range(4, 5));
  after(4s, "TitleLogo_Start02");
}

void TitleManager::PushButton_StartGame() {
  play(UiSound::Open);
  hide(kTitleScreen, Title_DemoObj[0], TitleLogo[0]);
  // The character went away with the intro in `TitleDemo_Start`, so it has to be shown again for
  // its clip to be seen.
  show(kCharacter);
  animate(Title_Cha_EndMove01, "Title_Cha_Move01");
  show(kSky, kDeparture, TitleFade[0]);
  hide(Title_SoundObj[3]);
  after(1500ms, "SE_Ef_Stop");
  after(3s, "LoadGameScene");
}

}  // namespace perigee
