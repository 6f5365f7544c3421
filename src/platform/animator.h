#pragma once

#include <cstdint>

#include "platform/scene_object.h"

namespace perigee {

/// The clips now playing. Poses are worked out only when someone is about to look at them.
class Animator {
 public:
  /// An object plays one clip in each slot.
  enum class Slot { Played, OnShow, Tween };
  using Serial = std::uint64_t;

  Serial start(SceneObject& owner, Slot slot, const Clip& clip, Milliseconds now);
  /// The clip jumps to its last pose, or to its first if it loops.
  void stop(const SceneObject& owner, Slot slot);
  bool isPlaying(Serial serial) const;

  /// Brings every pose up to `now`.
  void settle(Milliseconds now);

 private:
  struct Playback {
    Serial serial;
    const SceneObject* owner;
    Slot slot;
    const Clip* clip;
    Milliseconds start;
    /// One for each of the clip's tracks.
    std::vector<SceneObject*> targets;
    bool stopped = false;

    Milliseconds timeAt(Milliseconds now) const;
    bool overAt(Milliseconds now) const { return stopped || (!clip->loopFrom && now - start >= clip->length); }
  };

  /// In the order of their starts, so that the later one has the last word.
  std::vector<Playback> playing_;
  Serial nextSerial_ = 0;
};

}  // namespace perigee
