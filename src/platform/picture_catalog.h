#pragma once

#include <filesystem>
#include <vector>

#include "platform/ink_map.h"
#include "platform/name_map.h"

namespace perigee {

/// Where a baked picture is found and how large it is. Its pixels are the renderer's business.
struct Picture {
  /// Compressed ARGB pixels in the sheet's pack.
  struct Level {
    int width = 0;
    int height = 0;
    std::size_t offset = 0;
    std::size_t length = 0;

    /// When unpacked.
    std::size_t bytes() const { return std::size_t{4} * width * height; }
  };

  std::string name;
  std::filesystem::path pack;
  /// Each level has half the resolution of the one before.
  std::vector<Level> levels;
  /// About its pivot.
  Rect bounds;
  /// Pixels of the first level to one unit.
  float resolution = 1;
  /// The width of the border that keeps its size when the picture is stretched.
  float slice = 0;
  InkMap ink;
};

class PictureCatalog {
 public:
  explicit PictureCatalog(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// `name` is "sheet/id". A sheet's list is read when one of its pictures is first asked for.
  const Picture* find(std::string_view name);

 private:
  void readSheet(const std::string& sheet);

  std::filesystem::path folder_;
  NameMap<Picture> pictures_;
};

}  // namespace perigee
