#include "platform/sdl/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "platform/asset_error.h"
#include "platform/sdl/handles.h"

namespace perigee {

// SDL2_mixer is of no use here: it locks the device while it decodes, and a piece of music takes a tenth of a second.
Samples readOgg(const std::filesystem::path& file) {
  const auto failure = [&](const std::string& why) {
    return AssetError("cannot read the sound " + file.string() + ": " + why);
  };

  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) throw failure("it is missing, or not Ogg Vorbis");
  const Handle<OggVorbis_File, ov_clear> closer(&stream);

  const vorbis_info& format = *ov_info(&stream, -1);
  if (format.channels != kChannels || format.rate != kSampleRate) throw failure("it is not 44.1 kHz stereo");
  const ogg_int64_t frames = ov_pcm_total(&stream, -1);
  if (frames <= 0) throw failure("it is empty");

  constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
  constexpr int kSigned = 1;
  constexpr std::size_t kBlockBytes = 8192;
  Samples samples(static_cast<std::size_t>(frames) * kChannels);
  for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
    const long count =
        ov_read(&stream, reinterpret_cast<char*>(rest.data()), static_cast<int>(std::min(rest.size(), kBlockBytes)),
                kBigEndian, sizeof(Samples::value_type), kSigned, nullptr);
    if (count <= 0) throw failure("it is damaged");
    rest = rest.subspan(static_cast<std::size_t>(count));
  }
  if (ogg_stream_eos(&stream.os) == 0) throw failure("it is cut short");
  return samples;
}

}  // namespace perigee
