/*
 * Opens the three galleries from the settings panel and steps through their pictures with the
 * arrows of a shared viewer. SetUp starts a finished game and leaves the settings panel open, so
 * each test begins by tapping a gallery's menu button. What is on screen is read back as two-digit
 * numbers, gallery first, and compared with the expected picture.
 */
#include "support/game_test.h"

namespace perigee {
namespace {

using testing::ElementsAre;

constexpr ElementArray kGalleries[] = {CI_Gallery01, CI_Gallery02, CI_Gallery03};
constexpr std::string_view kNext = "PushButton_Gallery0_MoveButton_R";
constexpr std::string_view kPrevious = "PushButton_Gallery0_MoveButton_L";

class GalleriesTest : public GameTest {
 protected:
  void SetUp() override {
    State progress;
    progress.Perfect_Exit = true;
    startWith(progress);
    tapAndWait({"PushButton_UI_Setting"});
  }

  /// The pictures on show, as 24 for the second gallery's fourth.
  std::vector<int> onShow() {
    // All 27 pictures are checked, not just those of the open gallery, so a picture left behind
    // elsewhere shows up as an extra number.
    std::vector<int> pictures;
    for (int gallery = 1; gallery <= 3; ++gallery) {
      for (int picture = 1; picture <= 9; ++picture) {
        if (visible(kGalleries[gallery - 1][picture])) pictures.push_back(gallery * 10 + picture);
      }
    }
    return pictures;
  }
};

TEST_F(GalleriesTest, EveryThumbnailOpensItsPictureAndTheArrowsGoRoundInARing) {
  for (int gallery = 1; gallery <= 3; ++gallery) {
    const std::string name = numbered("PushButton_Gallery", gallery);
    tapAndWait({name + "Menu"});
    for (int picture = 1; picture <= 9; ++picture) {
      tapAndWait({numbered(name + "_", picture)});
      EXPECT_THAT(onShow(), ElementsAre(gallery * 10 + picture));
      tapAndWait({kNext});
      // The ring closes after nine: picture 4 leads to 5, and picture 9 gives 9 % 9 + 1 = 1.
      EXPECT_THAT(onShow(), ElementsAre(gallery * 10 + picture % 9 + 1));
      tapAndWait({kPrevious});
      EXPECT_THAT(onShow(), ElementsAre(gallery * 10 + picture));
      tapAndWait({"PushButton_Close_GalleryImages"});
    }
    tapAndWait({"PushButton_Close_CI_Gallery"});
  }
  EXPECT_TRUE(canTap("PushButton_Close_SettingCI"));
}

TEST_F(GalleriesTest, TheViewerOffersOnlyItsArrowsAndTheWayBack) {
  tapAndWait({"PushButton_Gallery02Menu", "PushButton_Gallery02_04"});
  EXPECT_EQ(buttons().size(), 3);
  takeEvents();
  tapAndWait({kNext});
  EXPECT_THAT(happened(EventKind::Sound), ElementsAre("SE_UI[0]", "SE_UI[2]"));
}

TEST_F(GalleriesTest, HastyPressesLeaveOnePictureOnShow) {
  tapAndWait({"PushButton_Gallery01Menu", "PushButton_Gallery01_05"});
  // Of two quick presses the last one decides, counted from the picture on show before the pair.
  // From 15, next twice ends at 16, not 17; from 16, next and then previous ends at 15, not 16.
  tapAndWait({kNext, kNext}, 50ms);
  wait(1s);
  EXPECT_THAT(onShow(), ElementsAre(16));
  tapAndWait({kNext, kPrevious}, 50ms);
  wait(1s);
  EXPECT_THAT(onShow(), ElementsAre(15));
}

}  // namespace
}  // namespace perigee
