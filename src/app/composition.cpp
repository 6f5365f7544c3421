/*
 * Fills a scene with its components while the engine loads it. composeScene makes sure that the
 * launch components are there, gathers the advert, partner and consent services from the engine,
 * and passes them to the function for the scene being loaded. A scene that matches none of the
 * names gets the app-open advert and, on the first call, the launch set.
 */
#include "app/composition.h"

#include "ads/admob_app_open.h"
#include "ads/admob_banner.h"
#include "ads/admob_interstitial.h"
#include "ads/admob_reward.h"
#include "ads/consent.h"
#include "core/game_manager.h"
#include "core/language_switcher.h"
#include "core/scene_names.h"
#include "core/sound_manager.h"
#include "core/title_manager.h"
#include "debug/debug_panel.h"
#include "module/features.h"
#include "panels/features.h"
#include "platform/auto_save.h"
#include "platform/offline_adverts.h"
#include "platform/offline_consent.h"
#include "spacewalk/endings.h"
#include "spacewalk/features.h"

namespace perigee {
namespace {

void registerFeatures(GameManager& game) {
  registerPanelsFeatures(game);
  registerModuleFeatures(game);
  registerSpacewalkFeatures(game);
  registerDebugPanel(game);
}

/// What the first scene brings and all later ones keep.
void composeLaunch(Engine& engine) {
  engine.add<LanguageSwitcher>("LanguageSwitcher");
  engine.add<OfflineAdverts>("Overlay");
  engine.add<OfflinePartners>("Overlay");
  engine.add<OfflineConsent>("Overlay");
  engine.openOverlay("Overlay");
}

void composeTitle(Engine& engine, const AdvertServices& services) {
  engine.add<AdmobStartUp>("AdMobManager", services, "AdMobManager");
  engine.add<GDPR>("AdMobManager", services);
  engine.add<IDFA>("AdMobManager");
  engine.add<SoundManager>("SoundManager");
  engine.add<TitleManager>("TitleManager");
}

void composeGame(Engine& engine, AdvertClient& adverts) {
  engine.add<SoundManager>("SoundManager");
  engine.add<AdMobReward>("AdMobManager", adverts);
  engine.add<AdMobBanner1>("AdMobManager", adverts);
  engine.add<AdMobBanner2>("AdMobManager", adverts);
  // AutoSave takes fields out of this manager's state, so the manager has to be added first.
  auto& game = engine.add<GameManager>("GameManager", registerFeatures);
  engine.add<AutoSave>("AutoSave", savedFields(game.state));
}

// The endings differ in their manager alone, which the caller names as the template argument.
template <typename Manager>
void composeEnding(Engine& engine, AdvertClient& adverts) {
  engine.add<AdMobInterstitial>("AdMobManager", adverts);
  engine.add<Manager>("EndManager");
}

}  // namespace

void composeScene(Engine& engine, std::string_view scene) {
  // LanguageSwitcher stands for the whole launch set: once it is found, nothing of the set is
  // added again. This has to come before the services are fetched, since the next statement
  // dereferences what find returns.
  if (engine.find<LanguageSwitcher>() == nullptr) composeLaunch(engine);
  const AdvertServices services{*engine.find<AdvertClient>(), *engine.find<PartnerNetworks>(),
                                *engine.find<ConsentClient>()};
  engine.add<AdMobAppOpen>("AdMobManager", services.adverts);
  if (scene == kTitleScene) composeTitle(engine, services);
  if (scene == kGameScene) composeGame(engine, services.adverts);
  if (scene == kEndingScenes[0]) composeEnding<End1Manager>(engine, services.adverts);
  if (scene == kEndingScenes[1]) composeEnding<End2Manager>(engine, services.adverts);
  if (scene == kEndingScenes[2]) composeEnding<End3Manager>(engine, services.adverts);
}

}  // namespace perigee
