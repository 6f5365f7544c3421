/*
 * Copies the record on the calling thread and gives the writer thread only that copy, so later
 * changes to the record cannot reach a write under way.
 */
#include "platform/auto_save.h"

#include "platform/engine.h"

namespace perigee {

AutoSave::AutoSave(Engine& engine, SaveRecord record)
    : Component(engine), file_(engine.saveFolder() / kSaveFileName, engine.journal()), record_(std::move(record)) {}

void AutoSave::save() {
  if (deleted_) return;
  if (auto content = file_.copy(record_)) handOver([this, content = std::move(*content)] { file_.write(content); });
}

void AutoSave::deleteSaveFile() {
  deleted_ = true;
  handOver([this] { file_.remove(); });
}

// Waits even if save() hands over nothing, as an earlier write or a deletion may still be pending.
void AutoSave::saveAndWait() {
  save();
  writer_.waitUntilIdle();
}

void AutoSave::handOver(std::function<void()> job) {
  writer_.replaceWaiting(std::move(job));
  // So that every run logs the same events at the same moments.
  if (engine().waitsForSaves()) writer_.waitUntilIdle();
}

}  // namespace perigee
