/*
 * Mixes made-up streams through a SoundStage and judges the rendered samples by number. One helper
 * builds a stream of steady level, another a stream with a single tick, and a test moves time on
 * by rendering more samples.
 */
#include "platform/sound_stage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/mixer.h"

namespace perigee {
namespace {

constexpr int kSecond = kSampleRate * kChannels;
// A quarter of full scale, 8192 / 32768 = 0.25, which is what the tests expect of one steady
// stream at full volume.
constexpr std::int16_t kQuarter = 8192;

class Recording final : public SoundStream {
 public:
  explicit Recording(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {}

  std::size_t size() const override { return samples_.size(); }
  void seek(std::size_t position) override { position_ = position; }
  // at() throws past the end, so a stream that loops has to be sought back before it is read on.
  std::int16_t next() override { return samples_.at(position_++); }

 private:
  std::vector<std::int16_t> samples_;
  std::size_t position_ = 0;
};

SoundStage::Sound steady(int length) {
  return std::make_unique<Recording>(std::vector<std::int16_t>(length, kQuarter));
}

/// A second of silence that begins with one tick.
SoundStage::Sound tick() {
  std::vector<std::int16_t> samples(kSecond);
  samples.front() = kQuarter;
  return std::make_unique<Recording>(std::move(samples));
}

std::vector<float> render(SoundStage& stage, int length) {
  std::vector<float> out(static_cast<std::size_t>(length));
  stage.render(out);
  return out;
}

TEST(SoundStage, ALayerThatJoinsLaterIsInStep) {
  SoundStage stage;
  stage.startMusic({"first"}, tick());
  render(stage, kSecond / 2);
  stage.startMusic({"second"}, tick());
  render(stage, kSecond / 2);

  const auto out = render(stage, kSecond);
  EXPECT_FLOAT_EQ(out.front(), 0.5F);
  // Both ticks fall on the first sample, 0.25 + 0.25 = 0.5. A layer out of step would leave two
  // samples of 0.25 instead.
  EXPECT_EQ(std::ranges::count(out, 0.0F), kSecond - 1);
}

TEST(SoundStage, MusicFadesOutComesBackAndIsFreedOnceSilent) {
  SoundStage stage;
  stage.startMusic({"tune"}, steady(kSecond));
  EXPECT_LT(render(stage, kSecond).front(), 0.001F);

  stage.keepMusic({});
  const float fading = render(stage, kSecond / 10).back();
  EXPECT_GT(fading, 0.1F);
  EXPECT_LT(fading, 0.25F);
  // Music that is still fading is not handed over as finished, so it can be kept again without a
  // new stream.
  EXPECT_TRUE(stage.takeFinished().empty());
  stage.keepMusic({{"tune"}});
  EXPECT_FLOAT_EQ(render(stage, kSecond).back(), 0.25F);

  stage.keepMusic({});
  EXPECT_EQ(render(stage, kSecond).back(), 0);
  EXPECT_EQ(stage.takeFinished().size(), 1U);
  EXPECT_FALSE(stage.holds({"tune"}));
}

TEST(SoundStage, MutingMusicLeavesEffectsWhichPlayOnce) {
  SoundStage stage;
  stage.startMusic({"tune"}, steady(kSecond));
  stage.setVolume(AudioBus::Music, Mixer::kMuted);
  stage.playEffect("tap", steady(kSecond));
  EXPECT_FLOAT_EQ(render(stage, kSecond).back(), 0.25F);
  EXPECT_EQ(render(stage, kSecond).back(), 0);
}

TEST(SoundStage, APileOfEffectsDoesNotClip) {
  SoundStage stage;
  // Ten quarters would add up to 2.5. The mix must stay below 1 and yet loud, above 0.9.
  for (int count = 0; count < 10; ++count) stage.playEffect(std::to_string(count), steady(kSecond));
  const float peak = std::ranges::max(render(stage, kSecond));
  EXPECT_GT(peak, 0.9F);
  EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace perigee
