#include "platform/auto_save.h"

#include "platform/engine.h"

namespace perigee {

AutoSave::AutoSave(Engine& engine, SaveRecord record)
    : Component(engine), file_(engine.saveFolder() / "SaveFile.json", engine.journal()), record_(std::move(record)) {}

void AutoSave::save() {
  if (!deleted_) file_.write(record_);
}

void AutoSave::deleteSaveFile() {
  deleted_ = true;
  file_.remove();
}

}  // namespace perigee
