#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/journal.h"

namespace perigee {

struct SaveField {
  std::string_view key;
  std::variant<int*, bool*> value;
};
using SaveRecord = std::vector<SaveField>;

/// The one game's file, in the save folder.
inline constexpr std::string_view kSaveFileName = "SaveFile.json";

/// A record kept as one flat JSON object. Failures are logged, never thrown.
class SaveFile {
 public:
  SaveFile(std::filesystem::path path, const Journal& journal) : path_(std::move(path)), journal_(journal) {}

  /// Applies the whole file or none of it. A damaged file is moved aside.
  void restore(const SaveRecord& record);
  /// What the file is to hold, taken now so that it can be written later. Nothing if a damaged file is in the way.
  std::optional<std::string> copy(const SaveRecord& record) const;
  /// Writing and removing may run on any thread.
  void write(std::string_view content) const;
  /// Takes the copy and writes it at once.
  void write(const SaveRecord& record) const;
  void remove() const;

 private:
  bool moveAside(std::string_view fault);

  std::filesystem::path path_;
  const Journal& journal_;
  /// A damaged file that could not be moved is still somebody's game, and is not written over.
  bool damagedFileInTheWay_ = false;
};

}  // namespace perigee
