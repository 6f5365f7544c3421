#pragma once

#include "platform/component.h"
#include "platform/save_file.h"
#include "platform/worker_thread.h"

namespace perigee {

/// Restores a record before any start hook of its scene runs. Saves it when asked, on quit and on going to the
/// background.
///
/// A save copies the record and leaves the writing to a thread of its own, so that a slow disk never holds up a frame.
/// Only the newest request waits: one still waiting when another comes is dropped, so no record lands after a newer
/// one, and a deletion takes its turn among the writes. Quitting, going to the background and leaving the scene wait
/// until what was asked for has landed.
class AutoSave : public Component {
 public:
  AutoSave(Engine& engine, SaveRecord record);
  /// The next scene may read the file.
  ~AutoSave() override { writer_.waitUntilIdle(); }

  void save();
  /// Also ends all saving from this scene, so that the deleted game cannot come back.
  void deleteSaveFile();

  void awake() override { file_.restore(record_); }
  void enterBackground() override { saveAndWait(); }
  void quit() override { saveAndWait(); }

 private:
  void saveAndWait();
  /// Takes the place of whatever is still waiting to be done to the file.
  void handOver(std::function<void()> job);

  SaveFile file_;
  SaveRecord record_;
  bool deleted_ = false;
  /// Last, so that its thread has stopped before what its jobs use goes.
  WorkerThread writer_;
};

}  // namespace perigee
