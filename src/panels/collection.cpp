/*
 * Draws the list of finds from the state's flags and opens one find's page at a time. Each entry
 * has a number that fixes its elements and its step names, so one table drives both the drawing
 * and the registration. A tap only bounces the icon and schedules the page step, which then swaps
 * the list for the detail view.
 */
#include "panels/collection.h"

#include <vector>

#include "core/flag_families.h"

namespace perigee {
namespace {

constexpr Element kPanel = CI_Collect[0];
constexpr Element kList = CI_Collect[1];
constexpr Element kDetail = CI_Collect[2];
constexpr Element kUnusedLabel = CI_Collect[3];
constexpr Element kUsedLabel = CI_Collect[4];

constexpr int kSeed = 28;

struct Entry {
  int number;
  Flag found;
  /// The seed has none.
  Flag used = nullptr;

  // Four blocks of elements lie thirty apart, so one number finds all four: entry 13 has icon 23,
  // used mark 53, page 83 and placeholder 113.
  Element icon() const { return CI_Collect[10 + number]; }
  Element usedMark() const { return CI_Collect[40 + number]; }
  Element page() const { return CI_Collect[70 + number]; }
  Element placeholder() const { return CI_Collect[100 + number]; }
  std::string pageStep() const { return numbered("CI_Coll_Deb", number, "_1"); }
};

std::vector<Entry> listEntries() {
  std::vector<Entry> entries = {
      {1, &State::Flag_CareCTG_Soap_Get, &State::Flag1_CleanFunction},
      {2, &State::Flag_CareCTG_Black_Get, &State::Flag1_SleepFunction},
      {3, &State::Flag_CareCTG_Aroma_Get, &State::Flag1_RelaxFunction},
      {4, &State::Flag_CareCTG_AllInOne_Get, &State::Flag1_ALLFunction},
      {5, &State::Flag_RecipeCTG02_Get, &State::Flag_RecipeCTG02},
      {6, &State::Flag_RecipeCTG04_Get, &State::Flag_RecipeCTG04},
      {7, &State::Flag_RecipeCTG06_Get, &State::Flag_RecipeCTG06},
      {8, &State::Flag_RecipeCTG08_Get, &State::Flag_RecipeCTG08},
      {9, &State::Flag_RecipeCTG10_Get, &State::Flag_RecipeCTG10},
      {10, &State::Flag_RecipeCTG12_Get, &State::Flag_RecipeCTG12},
      {11, &State::Flag1_Deb_CoreM, &State::Flag1_CoreM_Attach},
  };
  // Counts on across the companions, so the pieces take entries 13 to 27 in the order of
  // kPieceFoundFlags, and the seed follows at 28.
  int piece = 0;
  for (const CompanionFlags& companion : kCompanionFlags) {
    for (const Flag fitted : companion.decorations) {
      entries.push_back({kFirstDecorationEntry + piece, kPieceFoundFlags[piece], fitted});
      ++piece;
    }
  }
  entries.push_back({kSeed, &State::flag_Deb_Plant01});
  return entries;
}

// Handlers keep references to these entries and openEntryPage compares their addresses, so the
// vector must stay whole and unmoved for the program's life.
const std::vector<Entry> kEntries = listEntries();

void PushButton_UI_CollectON(GameManager& game) {
  game.play(UiSound::Open);
  game.show(kPanel, kList);
  game.hide(kDetail, kUnusedLabel, kUsedLabel);
  for (const Entry& entry : kEntries) {
    if (!(game.state.*entry.found)) continue;
    game.show(entry.icon());
    game.hide(entry.placeholder());
    if (entry.used != nullptr) game.setShown(entry.usedMark(), game.state.*entry.used);
  }
}

void tapEntry(GameManager& game, const Entry& entry) {
  game.play(UiSound::Tap);
  game.animate(entry.icon(), "CI_ListItem_Tap01");
  game.after(200ms, entry.pageStep());
}

void openEntryPage(GameManager& game, const Entry& entry) {
  game.hide(kList);
  game.play(UiSound::Open);
  game.show(kDetail);
  // A second tap, or the close button, within the icon's bounce leaves another entry's page behind.
  for (const Entry& other : kEntries) game.setShown(other.page(), &other == &entry);
  // The null test comes first because the seed has no used flag; its page carries the unused
  // label.
  const bool used = entry.used != nullptr && game.state.*entry.used;
  game.setShown(kUnusedLabel, !used);
  game.setShown(kUsedLabel, used);
}

}  // namespace

void revealCollectionEntry(GameManager& game, int entry) {
  game.play(UiSound::Collected);
  PushButton_UI_CollectON(game);
  // Only the number is filled in, which is all that icon() reads. The list is opened first so that
  // the icon is already shown.
  game.animate(Entry{entry}.icon(), "CI_ListItem_Gat01");
}

void registerCollection(GameManager& game) {
  game.on({HANDLER(PushButton_UI_CollectON)});
  for (const Entry& entry : kEntries) {
    game.on(numbered("PushButton_CI_Collect_Debri", entry.number), [&] { tapEntry(game, entry); });
    game.on(entry.pageStep(), [&] { openEntryPage(game, entry); });
  }
}

}  // namespace perigee
