/*
 * Reads whole files into memory and replaces files by way of a draft. Handles are held in a File,
 * which closes them on all return paths. replaceFile has writeToDisk finish the draft first and
 * renames it over the target only on success; after a failure it removes the draft and returns the
 * first error.
 */
#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace perigee {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  // The chain stops at the first failing step, so the next line reads that step's errno before the
  // destructor closes the file. fflush must come before fsync, which can only push out what has
  // already left the library's buffer.
  const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code{} : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  // A count of 0 ends the loop both at the end of the file and on an error, and only ferror tells
  // them apart. An empty file therefore gives an empty string, not nothing.
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return content;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path draft = path.string() + ".new";
  std::error_code ignored;
  // A failure here can be ignored, because opening the draft then fails too and reports the error.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::error_code error = writeToDisk(draft, content);
  if (!error) std::filesystem::rename(draft, path, error);
  if (error) std::filesystem::remove(draft, ignored);
  return error;
}

}  // namespace perigee
