#pragma once

#include <deque>
#include <functional>

#include "platform/audio_output.h"
#include "platform/scene_object.h"

namespace perigee {

using HandlerTable = NameMap<std::function<void()>>;

/// What a scene's files describe. The maps of elements are keyed by their written names, such as "map1_1[33]".
struct SceneContent {
  struct Tween {
    SceneObject* owner;
    const Clip* clip;
  };
  struct MusicObject {
    const SceneObject* object;
    MusicTrack track;
  };

  std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>();
  NameMap<SceneObject*> elements;
  NameMap<std::string> sounds;
  NameMap<const Picture*> pictures;
  std::vector<MusicObject> music;

  std::deque<Clip> clipStore;
  NameMap<const Clip*> sharedClips;
  NameMap<Tween> tweens;

  /// The object's own clip of that name, or else the shared one.
  const Clip* findClip(const SceneObject& object, std::string_view name) const {
    for (const Clip* clip : object.clips) {
      if (std::ranges::find(clip->names, name) != clip->names.end()) return clip;
    }
    const auto shared = sharedClips.find(name);
    return shared == sharedClips.end() ? nullptr : shared->second;
  }
};

}  // namespace perigee
