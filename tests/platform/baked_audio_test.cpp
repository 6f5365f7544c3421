/*
 * Decodes the baked sound and music files and checks the samples themselves: loudness, seams of
 * loops, equal lengths of layers, exact seeking and the refusal of broken files. The tests read
 * through take and readOgg, which return interleaved 16-bit samples, and measure them with peak
 * and expectSeamless.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <span>
#include <vector>

#include "platform/asset_error.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/ogg_file.h"

namespace perigee {
namespace {

namespace fs = std::filesystem;

using Samples = std::vector<std::int16_t>;

// Moves the stream on by count samples, over all channels together, so a second call continues
// where this one stopped.
Samples take(SoundStream& stream, std::size_t count) {
  Samples samples(count);
  std::ranges::generate(samples, [&] { return stream.next(); });
  return samples;
}

Samples readOgg(const fs::path& file) {
  // The OggFile is a temporary that is gone after this statement, so the stream has to live on
  // without it.
  const auto stream = OggFile(file).stream();
  return take(*stream, stream->size());
}

int peak(std::span<const std::int16_t> samples) {
  const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
  // Negating happens in int, so a low of -32768 gives 32768 without overflow. The samples must not
  // be empty.
  return std::max<int>(-*low, *high);
}

/// Across the seam, the wave moves no more sharply than just before it, and what was ringing rings on.
void expectSeamless(const Samples& loop) {
  // A fiftieth of a second, in samples of all channels; the loop must be at least this long.
  constexpr std::size_t kNear = std::size_t{kSampleRate} / 50 * kChannels;
  constexpr int kInaudible = 60;
  const auto end = std::span(loop).last(kNear);
  int steepest = 0;
  for (std::size_t at = kChannels; at < kNear; ++at) {
    // Samples kChannels apart belong to the same channel.
    steepest = std::max(steepest, std::abs(end[at] - end[at - kChannels]));
  }

  for (std::size_t channel = 0; channel < kChannels; ++channel) {
    EXPECT_LE(std::abs(loop[channel] - end.last(kChannels)[channel]), steepest + kInaudible);
  }
  // If the last 20 ms peak at 900, the first 5 ms must reach 240, as 900 / 3 is 300 and 60 is
  // allowed for.
  EXPECT_GE(peak(std::span(loop).first(kNear / 4)) + kInaudible, peak(end) / 3);
}

TEST(BakedAudio, EffectsAreAudibleAndLeaveRoomForMusic) {
  for (const auto& entry : fs::directory_iterator(assetFolder() / "sounds")) {
    const fs::path& file = entry.path();
    const int loudest = peak(readOgg(file));
    EXPECT_GT(loudest, 4000) << file;
    EXPECT_LT(loudest, 20000) << file;
  }
}

TEST(BakedAudio, MusicIsQuietLoopsWithoutASeamAndLayersAreOfOneLength) {
  const std::set<fs::path> playedOnce = {"escape", "last_light"};
  const std::set<fs::path> unlayered = {"daybreak", "wind", "sea", "forest", "ending1", "ending2", "ending3"};
  std::set<std::size_t> layerLengths;
  for (const auto& entry : fs::directory_iterator(assetFolder() / "music")) {
    const fs::path& file = entry.path();
    SCOPED_TRACE(file);
    const Samples samples = readOgg(file);
    const int loudest = peak(samples);
    EXPECT_GT(loudest, 1000);
    EXPECT_LT(loudest, 14000);
    if (playedOnce.contains(file.stem())) continue;
    expectSeamless(samples);
    if (!unlayered.contains(file.stem())) layerLengths.insert(samples.size());
  }
  // Also fails when no layered file was found, as the set is then empty.
  EXPECT_EQ(layerLengths.size(), 1U);
}

TEST(BakedAudio, SeekingIsExactToTheSample) {
  constexpr std::size_t kLength = 5000;
  const auto stream = OggFile(assetFolder() / "music" / "space.ogg").stream();
  const Samples whole = take(*stream, stream->size());
  // Goes to the start, forward, to the last full stretch and back again, so seeking is tried in
  // both directions.
  for (const std::size_t position : {std::size_t{0}, std::size_t{123'456}, whole.size() - kLength, std::size_t{2}}) {
    stream->seek(position);
    EXPECT_TRUE(std::ranges::equal(take(*stream, kLength), std::span(whole).subspan(position, kLength))) << position;
  }
}

TEST(BakedAudio, AFileThatIsDamagedCutShortOrMissingIsRefused) {
  const fs::path file = fs::path(testing::TempDir()) / ("perigee_cut_" + std::to_string(getpid()) + ".ogg");
  fs::copy_file(assetFolder() / "music" / "space.ogg", file, fs::copy_options::overwrite_existing);
  // Overwrites seven bytes and keeps the length. The temporary stream closes here, so the bytes
  // are written before the file is opened.
  std::fstream(file).seekp(static_cast<std::streamoff>(fs::file_size(file) * 3 / 4)) << "scratch";
  EXPECT_THROW(OggFile{file}, AssetError);
  // Both sizes are worked out before the first cut. Half the file no longer holds the scratched
  // bytes, so the cut alone must cause the refusal.
  for (const std::uintmax_t size : {fs::file_size(file) / 2, std::uintmax_t{100}}) {
    fs::resize_file(file, size);
    EXPECT_THROW(readOgg(file), AssetError) << size;
  }
  fs::remove(file);
  EXPECT_THROW(readOgg(file), AssetError);
}

}  // namespace
}  // namespace perigee
