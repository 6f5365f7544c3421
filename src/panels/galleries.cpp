/*
 * Opens three galleries of nine pictures and leafs through them. Viewing a picture swaps the grid
 * for the viewer and, 10 ms later, records its number in flags that the galleries share. The next
 * and previous buttons read those flags and the galleries' opened flags to find the current
 * picture, then send for its neighbour through that picture's own button.
 */
#include "panels/galleries.h"

#include "core/flag_families.h"

namespace perigee {
namespace {

constexpr int kPictures = 9;

struct Gallery {
  int number;
  /// Elements 1 to 9 are the pictures.
  ElementArray elements;

  Element panel() const { return elements[0]; }
  Element viewer() const { return elements[10]; }
  Element grid() const { return elements[11]; }
  Flag opened() const { return kGalleryFlags[number - 1]; }
  std::string button(int picture) const { return numbered(numbered("PushButton_Gallery", number, "_"), picture); }
};

constexpr Gallery kGalleries[] = {{1, CI_Gallery01}, {2, CI_Gallery02}, {3, CI_Gallery03}};

std::string displayStep(int picture) { return numbered("GalleryDisplay", picture); }

void openGallery(GameManager& game, const Gallery& gallery) {
  game.play(UiSound::Open);
  game.show(gallery.panel(), gallery.grid());
  // leaf looks for this flag to tell which gallery its buttons belong to.
  game.state.*gallery.opened() = true;
}

void viewPicture(GameManager& game, const Gallery& gallery, int picture) {
  game.play(UiSound::Open);
  game.hide(gallery.grid());
  game.show(gallery.viewer());
  // Next and previous pressed together each send for a picture: the later one stays.
  game.showOnly(gallery.elements.range(1, kPictures), picture);
  game.after(10ms, displayStep(picture));
}

void notePicture(GameManager& game, int picture) {
  // Clearing first keeps at most one picture noted, so leaf has one place to start from.
  clearAll(game.state, kGalleryPictureFlags);
  game.state.*kGalleryPictureFlags[picture - 1] = true;
}

/// The pictures hang in a ring; `direction` is 1 or -1.
void leaf(GameManager& game, int direction) {
  game.play(UiSound::Tap);
  for (const Gallery& gallery : kGalleries) {
    if (!(game.state.*gallery.opened())) continue;
    for (int picture = 1; picture <= kPictures; ++picture) {
      if (!(game.state.*kGalleryPictureFlags[picture - 1])) continue;
      game.hide(gallery.elements[picture]);
      // Adding kPictures keeps the left operand of % from going negative: from picture 1
      // backwards, (0 - 1 + 9) % 9 + 1 gives 9, and from 9 onwards (8 + 1 + 9) % 9 + 1 gives 1.
      game.after(100ms, gallery.button((picture - 1 + direction + kPictures) % kPictures + 1));
    }
  }
}

}  // namespace

void registerGalleries(GameManager& game) {
  for (const Gallery& gallery : kGalleries) {
    game.on(numbered("PushButton_Gallery", gallery.number, "Menu"), [&] { openGallery(game, gallery); });
    for (int picture = 1; picture <= kPictures; ++picture) {
      game.on(gallery.button(picture), [&, picture] { viewPicture(game, gallery, picture); });
    }
  }
  for (int picture = 1; picture <= kPictures; ++picture) {
    game.on(displayStep(picture), [&, picture] { notePicture(game, picture); });
  }
  game.on("PushButton_Gallery0_MoveButton_R", [&] { leaf(game, 1); });
  game.on("PushButton_Gallery0_MoveButton_L", [&] { leaf(game, -1); });
}

}  // namespace perigee
