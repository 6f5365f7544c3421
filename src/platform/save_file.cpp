/*
 * Loads and stores the values that a record points to as one JSON object. Restoring checks the
 * whole file before it changes a value, and a file that fails the check is renamed so that the
 * next save cannot replace it. If the renaming fails, a flag makes copy return nothing. Content
 * for writing should therefore come from copy, as writing ready-made content does not look at the
 * flag.
 */
#include "platform/save_file.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.h"

namespace perigee {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool suits(const json& value, const SaveField& field) {
  if (std::holds_alternative<bool*>(field.value)) return value.is_boolean();
  // Parsed whole numbers from zero up are held as unsigned, and is_number_integer is true for them
  // too, so this case comes first: 18446744073709551615 read as signed would turn into -1 and
  // pass. Fractions are refused, even 3.0.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<json::number_unsigned_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<json::number_integer_t>());
}

std::optional<std::string> findFault(const json& saved, const SaveRecord& record) {
  if (!saved.is_object()) return "it is not a readable JSON object";
  // A missing key is no fault and leaves its value as it was; keys that the record lacks are
  // ignored.
  for (const SaveField& field : record) {
    const auto value = saved.find(field.key);
    if (value != saved.end() && !suits(*value, field)) return std::string(field.key) + " has the wrong type";
  }
  return std::nullopt;
}

bool taken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

void SaveFile::restore(const SaveRecord& record) {
  if (!taken(path_)) return;
  // Text that does not parse gives a discarded value instead of an exception, and findFault
  // refuses it as no object.
  const json saved = json::parse(readFile(path_).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (const auto fault = findFault(saved, record)) {
    damagedFileInTheWay_ = !moveAside(*fault);
    return;
  }
  for (const SaveField& field : record) {
    const auto value = saved.find(field.key);
    if (value != saved.end()) std::visit([&](auto* target) { value->get_to(*target); }, field.value);
  }
}

std::optional<std::string> SaveFile::copy(const SaveRecord& record) const {
  if (damagedFileInTheWay_) {
    journal_.error("Could not save: the damaged " + path_.string() + " is in the way");
    return std::nullopt;
  }
  nlohmann::ordered_json saved;
  for (const SaveField& field : record) {
    std::visit([&](const auto* source) { saved[std::string(field.key)] = *source; }, field.value);
  }
  return saved.dump(2) + '\n';
}

void SaveFile::write(std::string_view content) const {
  if (const std::error_code error = replaceFile(path_, content)) {
    journal_.error("Could not save to " + path_.string() + ": " + error.message());
  } else {
    journal_.record(EventKind::Save);
  }
}

void SaveFile::write(const SaveRecord& record) const {
  if (const auto content = copy(record)) write(*content);
}

void SaveFile::remove() const {
  std::error_code error;
  fs::remove(path_, error);
  if (error) journal_.error("Could not delete " + path_.string() + ": " + error.message());
}

bool SaveFile::moveAside(std::string_view fault) {
  fs::path refuge;
  int attempt = 1;
  do {
    // Takes the first free number, .damaged-1 and then .damaged-2, since a rename could replace a
    // file kept earlier.
    refuge = path_.string() + ".damaged-" + std::to_string(attempt++);
  } while (taken(refuge));
  std::error_code error;
  fs::rename(path_, refuge, error);
  const std::string outcome = error ? "it could not be moved: " + error.message() : "it is kept as " + refuge.string();
  journal_.error("The save file is damaged (" + std::string(fault) + "), so a new game starts; " + outcome);
  return !error;
}

}  // namespace perigee
