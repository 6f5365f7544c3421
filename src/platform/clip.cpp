/*
 * Turns playing time into pose values: Clip::timeAfter folds elapsed time into the clip, and
 * Track::apply blends the keys around that time and sets its own channel of the pose, leaving the
 * others alone.
 */
#include "platform/clip.h"

#include <cmath>
#include <numbers>

namespace perigee {
namespace {

float ease(Easing easing, float t) {
  constexpr float kOvershoot = 1.7F;
  const float rest = 1 - t;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - rest * rest;
    case Easing::InOut: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    // Goes past 1 and comes back: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    case Easing::Back: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    case Easing::Hold: break;
  }
  // The last key's value stays until the next key's time is reached.
  return 0;
}

// Needs at least one key. Times before the first key or after the last take that key's value; of
// keys with equal times the last one counts.
std::array<float, 3> valueAt(const std::vector<Key>& keys, Milliseconds time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const auto progress = static_cast<float>(std::chrono::duration<double>(time - last.time) / (next->time - last.time));
  const float share = ease(next->easing, progress);
  std::array<float, 3> value{};
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.value[i], next->value[i], share);
  return value;
}

}  // namespace

void Track::apply(Milliseconds time, Pose& pose) const {
  const auto value = valueAt(keys, time);
  switch (channel) {
    case Channel::X: pose.offset.x = value[0]; break;
    case Channel::Y: pose.offset.y = value[0]; break;
    case Channel::Rotation: pose.rotation = value[0]; break;
    case Channel::Scale: pose.scale = value[0]; break;
    case Channel::ScaleX: pose.stretch.x = value[0]; break;
    case Channel::ScaleY: pose.stretch.y = value[0]; break;
    case Channel::Opacity: pose.opacity = std::clamp(value[0], 0.0F, 1.0F); break;
    case Channel::Tint: pose.tint = Color{value[0], value[1], value[2]}; break;
  }
}

Milliseconds Clip::timeAfter(Milliseconds elapsed) const {
  if (!loopFrom || elapsed < length) return std::min(elapsed, length);
  // With loopFrom 200 and length 1000, 1500 elapsed gives 200 + 1300 % 800 = 700.
  return *loopFrom + (elapsed - *loopFrom) % (length - *loopFrom);
}

}  // namespace perigee
