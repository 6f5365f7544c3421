/*
 * Builds the list of debug rows: six written out by hand, the others generated from `kRuns`, where
 * one entry stands for a series of numbered rows. `listRows` walks each run's flags and derives
 * name and look positions from the index. `debugRows` builds the list on its first call and hands
 * out the same one ever after, so callers may keep references to rows.
 */
#include "debug/debug_rows.h"

#include "core/flag_families.h"
#include "core/game_manager.h"

namespace perigee {
namespace {

constexpr int kLooksApart = 10;

/// Numbered rows whose looks follow one another.
struct Run {
  std::string_view stem;
  int firstNumber = 1;
  Flags flags;
  int firstLook;
  // Distance from a row's off look to its on look. A run longer than this would have its later off
  // looks collide with its first on looks.
  int toOnLook = kLooksApart;
  /// For rows with a third state.
  Flags thirdFlags;
  std::string_view thirdSuffix = "Check";
};

// Gathers flags scattered over other tables into one array, calling `flagAt` with 0 to `Count` -
// 1. It runs at compile time, so an index beyond a constant table fails the build.
template <std::size_t Count>
consteval std::array<Flag, Count> collect(auto flagAt) {
  std::array<Flag, Count> flags{};
  for (std::size_t i = 0; i < Count; ++i) flags[i] = flagAt(i);
  return flags;
}

constexpr auto kOwned = collect<5>([](std::size_t i) { return kCompanionFlags[i].owned; });
constexpr auto kComplete = collect<5>([](std::size_t i) { return kCompanionFlags[i].complete; });
constexpr Flag kUsed[] = {&State::flag_Use01, &State::flag_Use02, &State::flag_Use03, &State::flag_Use04,
                          &State::flag_Use05};
constexpr auto kCareFound = flagRun<4>(&State::Flag_CareCTG_Soap_Get);
constexpr auto kRecipesFound = flagRun<6>(&State::Flag_RecipeCTG02_Get);
// Takes every second entry, starting with the second: positions 1, 3, 5, 7, 9 and 11.
constexpr auto kRecipesInserted = collect<6>([](std::size_t i) { return kRecipeInsertedFlags[2 * i + 1]; });
// Flattens five companions with three decorations each. Entry 7, for example, is decoration 1 of
// companion 2, both counted from 0.
constexpr auto kDecorationsWorn = collect<15>([](std::size_t i) { return kCompanionFlags[i / 3].decorations[i % 3]; });
constexpr Flag kSeedFound[] = {&State::flag_Deb_Plant01};
constexpr auto kEpisodes = flagRun<3>(&State::flag_Epi01);

// The fifteen pieces are split into 8 and 7 because their looks aren't continuous: rows 13 to 20
// use 183 to 190 for off, 193 to 200 for on and 203 to 210 for the third state, and row 21 starts
// afresh at 211. Within one stem the numbers must not repeat, as the names of the buttons are
// built from them.
constexpr Run kRuns[] = {
    {.stem = "Item", .flags = kOwned, .firstLook = 1, .thirdFlags = kComplete, .thirdSuffix = "Cha"},
    {.stem = "Use", .flags = kUsed, .firstLook = 31},
    {.stem = "Ans", .flags = kLockSolvedFlags, .firstLook = 51, .toOnLook = 20},
    {.stem = "Collect", .flags = kCareFound, .firstLook = 101, .thirdFlags = kCareFunctionFlags},
    {.stem = "Collect", .firstNumber = 5, .flags = kRecipesFound, .firstLook = 105, .thirdFlags = kRecipesInserted},
    {.stem = "Collect",
     .firstNumber = 13,
     .flags = Flags(kPieceFoundFlags).first(8),
     .firstLook = 183,
     .thirdFlags = Flags(kDecorationsWorn).first(8)},
    {.stem = "Collect",
     .firstNumber = 21,
     .flags = Flags(kPieceFoundFlags).last(7),
     .firstLook = 211,
     .thirdFlags = Flags(kDecorationsWorn).last(7)},
    {.stem = "Collect", .firstNumber = 28, .flags = kSeedFound, .firstLook = 218},
    {.stem = "Epi", .flags = kEpisodes, .firstLook = 131},
};

std::vector<DebugRow> listRows() {
  std::vector<DebugRow> rows = {
      {.name = "CorrectAnsButton", .flag = &State::Debug_CorrectButtonON, .offLook = 90, .onLook = 91},
      {.name = "FreeMove", .flag = &State::Debug_FreeMoveON, .offLook = 92, .onLook = 93},
      {.name = "ADMob", .flag = &State::admob_ON, .offLook = 94, .onLook = 95},
      {.name = "Exit01", .flag = &State::Good_Exit, .offLook = 151, .onLook = 152, .exitGrade = 1},
      {.name = "Exit02", .flag = &State::Great_Exit, .offLook = 153, .onLook = 154, .exitGrade = 2},
      {.name = "Exit03", .flag = &State::Perfect_Exit, .offLook = 155, .onLook = 156, .exitGrade = 3},
  };
  for (const Run& run : kRuns) {
    for (int i = 0; i < std::ssize(run.flags); ++i) {
      const int offLook = run.firstLook + i;
      DebugRow row{numbered(run.stem, run.firstNumber + i), run.flags[i], offLook, offLook + run.toOnLook};
      // The third look lies ten past the on look, whatever `toOnLook` is: the third "Item" row has
      // looks 3, 13 and 23. `thirdFlags` must be empty or as long as `flags`, since both are read
      // with the same index.
      if (!run.thirdFlags.empty()) row.third = {run.thirdFlags[i], row.onLook + kLooksApart, run.thirdSuffix};
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

}  // namespace

const std::vector<DebugRow>& debugRows() {
  static const std::vector<DebugRow> rows = listRows();
  return rows;
}

}  // namespace perigee
