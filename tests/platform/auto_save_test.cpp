/*
 * Checks that saves reach the disk from another thread, in order, and that leaving the scene,
 * quitting or going to the background waits for the newest. The fixture links the real assets
 * beside an empty scene, starts an Engine that adds an AutoSave bound to count, and reads the file
 * back with onDisk. The last test drives a WorkerThread alone, using latches to fix the order of
 * events.
 */
#include "platform/auto_save.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/sdl/desktop.h"
#include "playtest/scratch_folder.h"

namespace perigee {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;

constexpr int kSaves = 3000;

/// One counter saved in an empty scene, on a host that, unlike the driver, never waits for the writer.
class AutoSaveTest : public testing::Test {
 protected:
  AutoSaveTest() {
    for (const char* part : {"pictures", "text", "sounds"}) {
      std::filesystem::create_directory_symlink(assetFolder() / part, assets.path() / part);
    }
    replaceFile(assets.path() / "scenes/Empty.xml", "<scene/>\n");
    launch();
  }

  // Replaces any earlier engine but keeps the save folder, so a second launch finds what the first
  // left. The loading callback sets autoSave anew, as the old pointer dies with its engine.
  void launch() {
    engine.emplace(Host{.assetFolder = assets.path(),
                        .saveFolder = saves.path(),
                        .audio = silence,
                        .listener = [this](const Event& event) { noteSaver(event); }},
                   [this](Engine& loading, std::string_view) {
                     autoSave = &loading.add<AutoSave>("AutoSave", SaveRecord{{"count", &count}});
                   });
    engine->openScene("Empty");
  }

  void noteSaver(const Event& event) {
    if (event.kind == EventKind::Save) savers.push_back(std::this_thread::get_id());
    if (event.kind == EventKind::Error) ADD_FAILURE() << event.name;
  }

  /// Asks for a save of each count up to the last, as fast as the main thread can.
  void saveUpTo(int last) {
    for (count = 1; count < last; ++count) autoSave->save();
    // The loop ends with count equal to last and not yet saved, so this call asks for the newest
    // value and count stays there.
    autoSave->save();
  }

  std::filesystem::path file() const { return saves.path() / "SaveFile.json"; }

  /// Nothing without a file; -1 for one that is not whole.
  std::optional<int> onDisk() const {
    const auto content = readFile(file());
    if (!content) return std::nullopt;
    // Broken text gives a discarded value instead of an exception; it contains no key, so the
    // result is -1.
    const auto saved = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
    return saved.contains("count") ? saved["count"].get<int>() : -1;
  }

  ScratchFolder assets;
  ScratchFolder saves;
  AudioOutput silence;
  int count = 0;
  AutoSave* autoSave = nullptr;
  /// The threads that wrote, as the journal told them one at a time.
  std::vector<std::thread::id> savers;
  // Declared last and so destroyed first, while the folders, count and savers it refers to still
  // exist.
  std::optional<Engine> engine;
};

TEST_F(AutoSaveTest, EachSaveIsACopyWrittenOffTheMainThreadAndNoneLandsAfterANewerOne) {
  std::atomic<bool> saving = true;
  std::vector<int> seen;
  std::thread watcher([&] {
    while (saving) {
      if (const auto saved = onDisk()) seen.push_back(*saved);
    }
  });
  saveUpTo(kSaves);
  // Changed after the last request: a writer that read count late would put -5 on disk instead of
  // 3000.
  count = -5;
  engine->openScene("Empty");
  saving = false;
  watcher.join();

  EXPECT_EQ(onDisk(), kSaves) << "leaving the scene waits for the newest save";
  EXPECT_THAT(seen, Each(Ne(-1)));
  // Repeats and gaps are fine, since the watcher reads at its own pace; only a step back fails.
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_THAT(savers, Not(IsEmpty()));
  EXPECT_THAT(savers, Each(Ne(std::this_thread::get_id())));
}

TEST_F(AutoSaveTest, QuittingAndGoingToTheBackgroundWaitForTheNewestSave) {
  const std::function<void(Engine&)> leavings[] = {[](Engine& engine) { engine.quit(); },
                                                   [](Engine& engine) { engine.setInBackground(true); }};
  for (const auto& leave : leavings) {
    launch();
    saveUpTo(kSaves);
    leave(*engine);
    EXPECT_EQ(onDisk(), kSaves);
  }
}

TEST_F(AutoSaveTest, ADeletionIsNotUndoneBySavesPendingOrAskedForLater) {
  saveUpTo(kSaves);
  autoSave->deleteSaveFile();
  autoSave->save();
  // Quitting waits for the writer, so the file is not merely late when its absence is checked.
  engine->quit();
  EXPECT_FALSE(exists(file()));
  launch();
  EXPECT_FALSE(exists(file()));
}

TEST(WorkerThreadTest, ReplacingDropsTheJobsThatWaitButNotTheOneThatRuns) {
  std::vector<int> ran;
  std::latch started(1);
  std::latch release(1);
  WorkerThread worker;
  worker.post([&] {
    started.count_down();
    release.wait();
    ran.push_back(0);
  });
  // Job 0 must be running before the others are posted, or it could be dropped as one that waits.
  // Then 2 replaces 1 and 3 replaces 2.
  started.wait();
  for (int job = 1; job <= 3; ++job) worker.replaceWaiting([&ran, job] { ran.push_back(job); });
  release.count_down();
  worker.waitUntilIdle();
  EXPECT_THAT(ran, ElementsAre(0, 3));
}

}  // namespace
}  // namespace perigee
