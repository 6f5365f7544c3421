/*
 * Builds a Clip from a tag: tracks from the tag's own attributes come first, then its children add
 * further tracks and cues. The length grows with each key and cue read, so an explicit length and
 * the loop are settled only after all of them. Malformed input is reported through the tag it
 * stands in.
 */
#include "platform/clip_reader.h"

namespace perigee {
namespace {

constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"rotation", Channel::Rotation},
    {"scale", Channel::Scale},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"opacity", Channel::Opacity},
    {"tint", Channel::Tint},
};

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", Easing::Linear}, {"in", Easing::In},     {"out", Easing::Out},
    {"inOut", Easing::InOut},   {"back", Easing::Back}, {"hold", Easing::Hold},
};

// Drops any fraction: 12.9 becomes 12.
Milliseconds milliseconds(float count) { return Milliseconds(static_cast<Milliseconds::rep>(count)); }

Easing readEasing(const SceneTag& tag, std::string_view word, Easing usual) {
  if (word.empty()) return usual;
  for (const auto& [name, easing] : kEasings) {
    if (name == word) return easing;
  }
  tag.fail("unknown easing " + std::string(word));
}

// A word is time:value:easing. "300:1.5" has no easing and takes the usual one; a lone "1.5" is a
// value at time 0.
Key readKey(const SceneTag& tag, std::string_view word, Channel channel, Easing usual) {
  std::vector<std::string_view> parts = split(word, ':');
  if (parts.size() == 1) parts.insert(parts.begin(), "0");
  // Fills in an empty easing, so that parts[2] can be read below.
  parts.resize(3);
  Key key{.time = milliseconds(tag.parseNumber(parts[0])), .easing = readEasing(tag, parts[2], usual)};
  if (channel == Channel::Tint) {
    const Color color = tag.parseColor(parts[1]);
    key.value = {color.red, color.green, color.blue};
  } else {
    key.value = {tag.parseNumber(parts[1])};
  }
  return key;
}

void readTracks(const SceneTag& tag, Easing usual, Clip& clip) {
  for (const auto& [attribute, channel] : kChannels) {
    Track track{.target = std::string(tag.text("of")), .channel = channel};
    for (const std::string_view word : split(tag.text(attribute))) {
      track.keys.push_back(readKey(tag, word, channel, usual));
    }
    // An attribute without keys makes no track, which keeps valueAt from ever meeting an empty
    // list.
    if (track.keys.empty()) continue;
    // valueAt searches by time and relies on this order. Equal times pass, and make the value jump
    // at that moment.
    if (!std::ranges::is_sorted(track.keys, {}, &Key::time)) tag.fail("keys out of order");
    clip.length = std::max(clip.length, track.keys.back().time);
    clip.tracks.push_back(std::move(track));
  }
}

void readCue(const SceneTag& tag, Clip& clip) {
  tag.allowOnly({"at", "sound", "call"});
  const Milliseconds time = milliseconds(tag.number("at").value_or(0));
  clip.cues.push_back({time, std::string(tag.text("sound")), std::string(tag.text("call"))});
  clip.length = std::max(clip.length, time);
}

}  // namespace

Clip readClip(const SceneTag& tag) {
  tag.allowOnly({"name", "id", "loop", "loopFrom", "length", "ease", "x", "y", "rotation", "scale", "scaleX", "scaleY",
                 "opacity", "tint"});
  Clip clip;
  for (const std::string_view name : split(tag.text(tag.name == "tween" ? "id" : "name"))) {
    clip.names.emplace_back(name);
  }
  // The clip's easing is the default for its own keys and for child tracks that name none.
  const Easing usual = readEasing(tag, tag.text("ease"), Easing::InOut);
  readTracks(tag, usual, clip);
  for (const SceneTag& child : tag.children) {
    if (child.name == "cue") {
      readCue(child, clip);
    } else if (child.name == "track") {
      child.allowOnly({"of", "ease", "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "tint"});
      readTracks(child, readEasing(child, child.text("ease"), usual), clip);
    } else {
      child.fail("a clip holds tracks and cues");
    }
  }
  // Replaces the length worked out from keys and cues, so it can add a pause at the end or cut the
  // clip short.
  if (const auto length = tag.number("length")) clip.length = milliseconds(*length);
  if (tag.flag("loop")) clip.loopFrom = 0ms;
  // Comes after the plain loop flag, so a given starting point wins over 0.
  if (const auto from = tag.number("loopFrom")) clip.loopFrom = milliseconds(*from);
  // Clip::timeAfter takes a remainder by length - loopFrom, which must therefore be above zero.
  if (clip.loopFrom && *clip.loopFrom >= clip.length) tag.fail("a loop needs a length");
  if (clip.tracks.empty() && clip.cues.empty()) tag.fail("an empty clip");
  return clip;
}

}  // namespace perigee
