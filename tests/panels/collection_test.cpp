/*
 * Drives the collection list: hints for what is still to be found, icons and used marks for what
 * is found, and a page for each entry. The tests set flags, open the list and compare the entry
 * numbers on screen, which are read from blocks of CI_Collect elements that differ only in their
 * base index. Base 10 holds the icons, 40 the used marks, 70 the pages and 100 the labels of
 * entries not yet found.
 */
#include "panels/collection.h"

#include "core/flag_families.h"
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr std::string_view kOpen = "PushButton_UI_CollectON";
constexpr std::string_view kClose = "PushButton_Close_CollectCI";
constexpr std::string_view kBack = "PushButton_Close_CollectItemInfo";

std::string entryButton(int entry) { return numbered("PushButton_CI_Collect_Debri", entry); }

class Collection : public GameTest {
 protected:
  /// The entries whose element `base` + entry is on screen.
  std::vector<int> entriesShowing(int base, int last = 28) {
    std::vector<int> entries;
    for (int entry = 1; entry <= last; ++entry) {
      // Entry 12 is skipped, so 28 entries give at most 27 results. With base 40 the callers stop
      // at 27, which keeps index 68 out of the count.
      if (entry != 12 && visible(CI_Collect[base + entry])) entries.push_back(entry);
    }
    return entries;
  }
};

TEST_F(Collection, AnEmptyListOffersAllSeventeenHintsAndNoEntry) {
  startWith(State{});
  tapAndWait({kOpen});
  EXPECT_EQ(entriesShowing(100).size(), 27U);
  EXPECT_THAT(entriesShowing(10), ElementsAre());
  for (int hint = 1; hint <= 17; ++hint) EXPECT_TRUE(canTap(numbered("PushButton_CI_Collect", hint, "_Hint"))) << hint;
}

TEST_F(Collection, IconsMarksAndLabelsFollowWhatIsFoundAndUsed) {
  State progress;
  progress.Flag_CareCTG_Black_Get = progress.Flag1_SleepFunction = progress.Flag_CareCTG_Aroma_Get = true;
  progress.Flag_RecipeCTG08_Get = progress.Flag_RecipeCTG08 = progress.Flag1_Deb_CoreM = true;
  progress.flag_Deb_I3Dc1 = progress.flag_Item03_Deco1 = progress.flag_Deb_I5Dc3 = progress.flag_Deb_Plant01 = true;
  startWith(progress);
  tapAndWait({kOpen});
  EXPECT_THAT(entriesShowing(10), ElementsAre(2, 3, 8, 11, 19, 27, 28));
  EXPECT_THAT(entriesShowing(40, 27), ElementsAre(2, 8, 19));
  // Seven of the 27 entries are found, and each one takes its label away: 27 - 7 = 20.
  EXPECT_EQ(entriesShowing(100).size(), 20U);

  // A page shows element 4 for a used find and element 3 for an unused one, not both. Only the
  // first pair spells out its type, and the rest take it over.
  for (const auto& [entry, used] : {std::pair{2, true}, {3, false}, {19, true}, {28, false}}) {
    tapAndWait({entryButton(entry)});
    EXPECT_EQ(visible(CI_Collect[4]), used) << entry;
    EXPECT_NE(visible(CI_Collect[3]), used) << entry;
    tapAndWait({kBack});
  }

  // The marks are worked out anew when the list opens, so clearing the flag and reopening removes
  // the mark of entry 2 alone.
  state().Flag1_SleepFunction = false;
  tapAndWait({kClose, kOpen});
  EXPECT_THAT(entriesShowing(40, 27), ElementsAre(8, 19));
}

TEST_F(Collection, EveryEntryLeadsToItsOwnPageAndBack) {
  State progress;
  progress.Flag_CareCTG_Soap_Get = progress.Flag_CareCTG_Black_Get = progress.Flag_CareCTG_Aroma_Get = true;
  progress.Flag_CareCTG_AllInOne_Get = progress.Flag1_Deb_CoreM = progress.flag_Deb_Plant01 = true;
  progress.Flag_RecipeCTG02_Get = progress.Flag_RecipeCTG04_Get = progress.Flag_RecipeCTG06_Get = true;
  progress.Flag_RecipeCTG08_Get = progress.Flag_RecipeCTG10_Get = progress.Flag_RecipeCTG12_Get = true;
  for (const Flag piece : kPieceFoundFlags) progress.*piece = true;
  startWith(progress);
  tapAndWait({kOpen});
  const std::vector<int> entries = entriesShowing(10);
  // The flags above must cover all entries but 12; otherwise the loop would quietly test fewer
  // pages.
  ASSERT_EQ(entries.size(), 27U);
  for (const int entry : entries) {
    tapAndWait({entryButton(entry)});
    EXPECT_THAT(entriesShowing(70), ElementsAre(entry));
    EXPECT_FALSE(canTap(kClose));
    tapAndWait({kBack});
  }
}

TEST_F(Collection, APickupLandsInTheListAndHastyTapsPileNoPages) {
  startWith(State{});
  // Two pieces are found, because both entries tapped below must be in the list.
  state().flag_Deb_I1Dc1 = state().flag_Deb_I1Dc2 = true;
  takeEvents();
  revealCollectionEntry(game(), 14);
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[8]", "SE_UI[2]"));
  wait(1s);
  // The second tap comes before the first page has settled, and only the page tapped last may
  // remain.
  tapAndWait({entryButton(14), entryButton(13)}, 150ms);
  wait(1s);
  EXPECT_THAT(entriesShowing(70), ElementsAre(13));
}

}  // namespace
}  // namespace perigee
