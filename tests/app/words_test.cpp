#include <set>

#include "core/scene_names.h"
#include "support/game_test.h"

namespace perigee {
namespace {

/// The load already refuses a key that is unknown, doubled or lacking in a language.
TEST(WordsTest, EveryKeyIsUsedBySomeScene) {
  Driver driver(Options{.debug = true});
  Engine& engine = driver.engine();
  std::set<std::string> unused;
  for (const auto& [key, words] : engine.localization().current().strings) unused.insert(key);

  const auto strikeOff = [&unused](const SceneObject& object) {
    if (object.caption) unused.erase(object.caption->key);
  };
  engine.overlay().content().root->forEach(strikeOff);
  for (const std::string_view scene : {kTitleScene, kGameScene, kEndingScenes[0], kEndingScenes[1], kEndingScenes[2]}) {
    driver.load(scene);
    engine.scene().content().root->forEach(strikeOff);
  }
  EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
}  // namespace perigee
