#pragma once

#include "platform/component.h"
#include "platform/save_file.h"

namespace perigee {

/// Restores a record before any start hook of its scene runs. Saves it when asked, on quit and on going to the
/// background.
class AutoSave : public Component {
 public:
  AutoSave(Engine& engine, SaveRecord record);

  void save();
  /// Also ends all saving from this scene, so that the deleted game cannot come back.
  void deleteSaveFile();

  void awake() override { file_.restore(record_); }
  void enterBackground() override { save(); }
  void quit() override { save(); }

 private:
  SaveFile file_;
  SaveRecord record_;
  bool deleted_ = false;
};

}  // namespace perigee
