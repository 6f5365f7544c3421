/*
 * Ties a directory's lifetime to a scope, contents included.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace perigee {

/// A fresh temporary folder, removed with this object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "perigee-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
  }
  // A copy's destructor would delete the folder while the other object still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // The `error_code` overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace perigee
