/*
 * Feeds small hand-made frames to ContrastMeter and compares the ratio it reports for their one
 * text. Plates of plain colour lie under or over the words, and ratioOf turns a frame into a
 * ratio, or into nothing when the meter passes over the text.
 */
#include "platform/sdl/contrast.h"

#include <gmock/gmock.h>

namespace perigee {
namespace {

const Color kInk{0x1b / 255.0F, 0x21 / 255.0F, 0x40 / 255.0F};
const Color kHull{0xf7 / 255.0F, 0xf2 / 255.0F, 0xe7 / 255.0F};
const Color kSteel{0x66 / 255.0F, 0x74 / 255.0F, 0x9e / 255.0F};
const Color kWhite{};

Sprite plate(Color color, Rect extent = kScreen) { return {.extent = extent, .window = kScreen, .color = color}; }

Sprite words(Color color, float opacity = 1) {
  const Vec2 box{800, 120};
  return {.text = TextBlock{.words = "Twelve sleepy moons", .size = 80, .box = box},
          .extent = Rect::around({}, box),
          .transform = {.origin = kScreen.centre()},
          .window = kScreen,
          .color = color,
          .opacity = opacity};
}

/// Only the ratio matters here: the one text of a frame.
std::optional<float> ratioOf(const DrawList& frame) {
  // A new meter for each frame, so nothing measured earlier can play a part.
  ContrastMeter meter;
  const std::vector<TextContrast> texts = meter.measure(frame, 0ms);
  if (texts.empty()) return std::nullopt;
  EXPECT_EQ(texts.size(), 1U);
  return texts.front().ratio;
}

TEST(ContrastMeter, WeighsTheInkAsDrawnAgainstWhatLiesUnderIt) {
  const float middle = kScreen.centre().x;
  const float line = kScreen.centre().y;
  // The ratios follow (lighter + 0.05) / (darker + 0.05) in relative luminance: white is 1 and ink
  // about 0.017, so 1.05 / 0.067 gives 15.7. A patch under one word pulls the result down to 1.1,
  // so the worst part counts and not the average, yet a stroke two units high changes nothing.
  const struct {
    const char* what;
    DrawList frame;
    float ratio;
  } cases[] = {
      {"white on ink", {plate(kInk), words(kWhite)}, 15.7F},
      {"ink on hull", {plate(kHull), words(kInk)}, 14.1F},
      {"steel on ink", {plate(kInk), words(kSteel)}, 3.4F},
      {"white, faded, on ink", {plate(kInk), words(kWhite, 0.4F)}, 3.7F},
      {"tinted down to the plate's colour", {plate(kInk), words(kWhite * kInk)}, 1},
      {"on a plate of its own over the wrong colour",
       {plate(kInk), plate(kHull, {0, line - 80, 1080, line + 80}), words(kInk)},
       14.1F},
      {"with a hull patch under one word",
       {plate(kInk), plate(kHull, {0, 0, middle - 150, 1920}), words(kWhite)},
       1.1F},
      {"across a stray thin stroke", {plate(kInk), plate(kHull, {0, line - 1, 1080, line + 1}), words(kWhite)}, 15.7F},
  };
  for (const auto& [what, frame, ratio] : cases) {
    const std::optional<float> measured = ratioOf(frame);
    // Has to stop the test, because the next line reads the value.
    ASSERT_TRUE(measured) << what;
    EXPECT_NEAR(*measured, ratio, 0.02F * ratio) << what;
  }
}

TEST(ContrastMeter, PassesOverTextsThatSomethingCovers) {
  EXPECT_EQ(ratioOf({plate(kInk), words(kWhite), plate(kInk)}), std::nullopt) << "hidden";
  Sprite backdrop = plate(kInk);
  backdrop.opacity = 0.7F;
  EXPECT_EQ(ratioOf({plate(kInk), words(kWhite), backdrop}), std::nullopt) << "under a dimmed backdrop";
  // The text box runs from 140 to 940 across, so this plate covers 160 of its 800 units at most.
  Sprite corner = plate(kInk, {0, 0, 300, 1920});
  EXPECT_TRUE(ratioOf({plate(kInk), words(kWhite), corner})) << "mostly in sight";
}

}  // namespace
}  // namespace perigee
