#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scheduler.h"

namespace perigee {

/// How clips have moved an object away from where its scene put it.
struct Pose {
  Vec2 offset;
  float rotation = 0;
  float scale = 1;
  Vec2 stretch{1, 1};
  std::optional<float> opacity;
  std::optional<Color> tint;
  /// A clip that comes to an end is still changing its opacity or scale.
  bool fading = false;
};

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Tint };
enum class Easing { Linear, In, Out, InOut, Back, Hold };

struct Key {
  Milliseconds time;
  /// A tint uses all three numbers, every other channel the first.
  std::array<float, 3> value;
  /// The way into this key.
  Easing easing;
};

struct Track {
  /// The name of a descendant, or empty for the object that plays the clip.
  std::string target;
  Channel channel;
  std::vector<Key> keys;

  void apply(Milliseconds time, Pose& pose) const;
};

/// Plays a sound or calls a handler.
struct Cue {
  Milliseconds time;
  std::string sound;
  std::string handler;
};

struct Clip {
  std::vector<std::string> names;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
  Milliseconds length{0};
  std::optional<Milliseconds> loopFrom;

  /// Where in the clip one is after playing it for so long.
  Milliseconds timeAfter(Milliseconds elapsed) const;
};

}  // namespace perigee
