#pragma once

#include "platform/animator.h"
#include "platform/element.h"
#include "platform/mixer.h"
#include "platform/scene_content.h"

namespace perigee {

/// A loaded scene at play: its objects, its clips, and its handlers and timed steps by name.
/// Asking it for something that it lacks throws AssetError.
class Scene {
 public:
  Scene(std::string name, Scheduler& scheduler, Mixer& mixer, const Journal& journal);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() { scheduler_.dropCallsOf(this); }

  const std::string& name() const { return name_; }

  /// Takes over the content, and starts the clips of what is shown in it.
  void open(SceneContent content);
  const SceneContent& content() const { return content_; }
  /// The tree, with every pose brought up to the present.
  SceneObject& posedRoot();

  void addHandler(std::string_view name, std::function<void()> handler);
  const HandlerTable& handlers() const { return handlers_; }
  void call(std::string_view name);
  void callAfter(Milliseconds delay, std::string_view name);
  bool stepsPending() const { return pendingSteps_ > 0; }
  /// Runs a button's handlers.
  void press(SceneObject& button);

  SceneObject& object(Element element);
  void setShown(SceneObject& object, bool shown);
  void setText(Element label, std::string text);
  void setPicture(Element element, Element picture);
  /// Also takes back whatever its clips have done to it.
  void setPosition(Element element, Vec2 position);

  void playClip(Element element, std::string_view clip);
  void restartTween(std::string_view id);
  void playSound(Element sound);
  std::vector<MusicTrack> activeMusic() const;

 private:
  const std::function<void()>& handler(std::string_view name) const;
  void switchShowClips(SceneObject& object, bool on);
  void startClip(SceneObject& object, Animator::Slot slot, const Clip& clip);
  void scheduleCue(const Clip& clip, const Cue& cue, Animator::Serial playback, Milliseconds delay);

  std::string name_;
  Scheduler& scheduler_;
  Mixer& mixer_;
  const Journal& journal_;
  HandlerTable handlers_;
  SceneContent content_;
  Animator animator_;
  int pendingSteps_ = 0;
};

}  // namespace perigee
