/*
 * Keeps a packed Ogg Vorbis sound in memory and hands out streams that decode it a block at a
 * time. The constructor reads the file and checks its pages, so a broken one is refused before a
 * stream is made. Streams share the packed bytes, but each has its own read position and decoder.
 * Faults in the sound leave through refuse() as an AssetError that names the file.
 */
#include "platform/sdl/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

#include "platform/asset_error.h"
#include "platform/files.h"
#include "platform/sdl/handles.h"

namespace perigee {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& path, const std::string& why) {
  throw AssetError("cannot read the sound " + path.string() + ": " + why);
}

/// Goes by the pages' checksums and end mark, which finds a broken file without decoding it.
void checkPages(const fs::path& path, const std::string& bytes) {
  ogg_sync_state pages;
  ogg_sync_init(&pages);
  const Handle<ogg_sync_state, ogg_sync_clear> closer(&pages);
  char* buffer = ogg_sync_buffer(&pages, std::ssize(bytes));
  if (buffer == nullptr) refuse(path, "it is too large");
  std::ranges::copy(bytes, buffer);
  ogg_sync_wrote(&pages, std::ssize(bytes));

  ogg_page page;
  do {
    // A positive length is a page whose checksum holds. A negative one counts bytes skipped in
    // search of a page, so something other than a page lay there. Zero asks for more data, and
    // since all of it was handed over at once, the file ends too early.
    const long length = ogg_sync_pageseek(&pages, &page);
    if (length < 0) refuse(path, "it is damaged, or not Ogg");
    if (length == 0) refuse(path, "it is cut short");
  } while (ogg_page_eos(&page) == 0);
}

/// Bytes in memory, behind the file functions that the decoder asks for.
struct MemoryFile {
  std::shared_ptr<const std::string> bytes;
  long position = 0;

  static std::size_t read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    // At the end this copies fewer bytes or none, which the decoder takes as the end of the file.
    // The position must not pass the size, or copy() would throw.
    const std::size_t copied = file.bytes->copy(static_cast<char*>(into), size * count, file.position);
    file.position += static_cast<long>(copied);
    return copied / size;
  }

  static int seek(void* self, ogg_int64_t offset, int origin) {
    auto& file = *static_cast<MemoryFile*>(self);
    const long size = std::ssize(*file.bytes);
    if (origin == SEEK_CUR) offset += file.position;
    if (origin == SEEK_END) offset += size;
    // The end itself is allowed, since the decoder seeks there to learn the length.
    if (offset < 0 || offset > size) return -1;
    file.position = offset;
    return 0;
  }

  static long tell(void* self) { return static_cast<MemoryFile*>(self)->position; }
};

class OggStream final : public SoundStream {
 public:
  OggStream(fs::path path, std::shared_ptr<const std::string> bytes) : path_(std::move(path)), file_{std::move(bytes)} {
    const ov_callbacks functions{MemoryFile::read, MemoryFile::seek, nullptr, MemoryFile::tell};
    if (ov_open_callbacks(&file_, &decoder_, nullptr, 0, functions) != 0) refuse(path_, "it is not Ogg Vorbis");
    // Set only once opening has worked, as the library clears up after a failed open itself. From
    // here on, a refusal in this constructor still closes the decoder.
    closer_.reset(&decoder_);

    const vorbis_info& format = *ov_info(&decoder_, -1);
    if (format.channels != kChannels || format.rate != kSampleRate) refuse(path_, "it is not 44.1 kHz stereo");
    const ogg_int64_t frames = ov_pcm_total(&decoder_, -1);
    if (frames <= 0) refuse(path_, "it is empty");
    size_ = static_cast<std::size_t>(frames) * kChannels;
  }
  // The decoder holds the address of file_, and closer_ that of decoder_, so a copy would point
  // into the original.
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  std::size_t size() const override { return size_; }

  void seek(std::size_t position) override {
    // Positions count single samples and the decoder counts stereo frames: sample 2000 is frame
    // 1000.
    if (ov_pcm_seek(&decoder_, static_cast<ogg_int64_t>(position / kChannels)) != 0) refuse(path_, "it is damaged");
    // Makes the next call of next() decode afresh instead of serving samples from before the jump.
    used_ = decoded_ = 0;
  }

  // Must not be called more than size() times from the start: past the end nothing is decoded,
  // which decodeBlock() reports as damage.
  std::int16_t next() override {
    if (used_ == decoded_) decodeBlock();
    return block_[used_++];
  }

 private:
  static constexpr std::size_t kBlockSamples = 2048;

  void decodeBlock() {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSigned = 1;
    const long bytes = ov_read(&decoder_, reinterpret_cast<char*>(block_.data()), sizeof(block_), kBigEndian,
                               sizeof(std::int16_t), kSigned, nullptr);
    if (bytes <= 0) refuse(path_, "it is damaged");
    // The decoder may fill less than the block: 1000 bytes are 500 samples, and next() asks again
    // after those.
    decoded_ = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    used_ = 0;
  }

  fs::path path_;
  MemoryFile file_;
  OggVorbis_File decoder_{};
  // Declared after decoder_ and file_, so that it is destroyed first and closes the decoder while
  // both still exist.
  Handle<OggVorbis_File, ov_clear> closer_;
  std::size_t size_ = 0;
  std::array<std::int16_t, kBlockSamples> block_{};
  std::size_t decoded_ = 0;
  std::size_t used_ = 0;
};

}  // namespace

OggFile::OggFile(fs::path path) : path_(std::move(path)) {
  auto bytes = readFile(path_);
  if (!bytes) refuse(path_, "it is missing");
  checkPages(path_, *bytes);
  bytes_ = std::make_shared<const std::string>(std::move(*bytes));
}

std::unique_ptr<SoundStream> OggFile::stream() const { return std::make_unique<OggStream>(path_, bytes_); }

}  // namespace perigee
