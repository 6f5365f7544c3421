#pragma once

#include <filesystem>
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

/// A record kept as one flat JSON object. Failures are logged, never thrown.
class SaveFile {
 public:
  SaveFile(std::filesystem::path path, const Journal& journal) : path_(std::move(path)), journal_(journal) {}

  /// Applies the whole file or none of it. A damaged file is moved aside.
  void restore(const SaveRecord& record);
  void write(const SaveRecord& record);
  void remove();

 private:
  bool moveAside(std::string_view fault);

  std::filesystem::path path_;
  const Journal& journal_;
  /// A damaged file that could not be moved is still somebody's game, and is not written over.
  bool damagedFileInTheWay_ = false;
};

}  // namespace perigee
