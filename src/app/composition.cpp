#include "app/composition.h"

#include "ads/admob_reward.h"
#include "core/game_manager.h"
#include "core/language_switcher.h"
#include "core/scene_names.h"
#include "core/sound_manager.h"
#include "core/title_manager.h"
#include "debug/features.h"
#include "module/features.h"
#include "panels/features.h"
#include "platform/auto_save.h"
#include "spacewalk/features.h"

namespace perigee {
namespace {

void registerFeatures(GameManager& game) {
  registerPanelsFeatures(game);
  registerModuleFeatures(game);
  registerSpacewalkFeatures(game);
  registerDebugFeatures(game);
}

void composeTitle(Engine& engine) {
  engine.add<SoundManager>("SoundManager");
  engine.add<TitleManager>("TitleManager");
}

void composeGame(Engine& engine) {
  engine.add<SoundManager>("SoundManager");
  engine.add<AdMobReward>("AdMobManager");
  GameManager& game = engine.add<GameManager>("GameManager", registerFeatures);
  engine.add<AutoSave>("AutoSave", savedFields(game.state));
}

}  // namespace

void composeScene(Engine& engine, std::string_view scene) {
  if (engine.find<LanguageSwitcher>() == nullptr) engine.add<LanguageSwitcher>("LanguageSwitcher");
  if (scene == kTitleScene) composeTitle(engine);
  if (scene == kGameScene) composeGame(engine);
}

}  // namespace perigee
