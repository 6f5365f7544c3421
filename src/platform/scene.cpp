/*
 * Runs one loaded scene: it changes the object tree, starts clips on the animator, and books the
 * sounds and handler calls that go with them on the scheduler. Showing an object, pressing a
 * button and playing a clip all lead to startClip, which books the clip's cues. Booked calls hold
 * this scene and references into its content and handlers, so these must stay in place while calls
 * are pending; the destructor drops the calls.
 */
#include "platform/scene.h"

#include "platform/asset_error.h"

namespace perigee {
namespace {

template <typename Value>
const Value& lookUp(const NameMap<Value>& map, std::string_view name, std::string_view kind) {
  const auto entry = map.find(name);
  if (entry == map.end()) throw AssetError("the scene has no " + std::string(kind) + ' ' + std::string(name));
  return entry->second;
}

}  // namespace

Scene::Scene(std::string name, Scheduler& scheduler, Mixer& mixer, const Journal& journal)
    : name_(std::move(name)), scheduler_(scheduler), mixer_(mixer), journal_(journal) {}

void Scene::open(SceneContent content) {
  content_ = std::move(content);
  switchShowClips(*content_.root, true);
}

SceneObject& Scene::posedRoot() {
  animator_.settle(scheduler_.now());
  return *content_.root;
}

void Scene::addHandler(std::string_view name, std::function<void()> handler) {
  if (!handlers_.emplace(name, std::move(handler)).second) {
    throw std::logic_error("the handler " + std::string(name) + " is registered twice");
  }
}

const std::function<void()>& Scene::handler(std::string_view name) const { return lookUp(handlers_, name, "handler"); }

void Scene::call(std::string_view name) { handler(name)(); }

void Scene::callAfter(Milliseconds delay, std::string_view name) {
  // The handler is looked up now, so an unknown name throws here and not when the delay is over,
  // and before the step is counted.
  scheduler_.after(delay, this, [this, &step = handler(name), name = std::string(name)] {
    // Uncounted before it runs, so a step that asks stepsPending does not find itself.
    --pendingSteps_;
    journal_.record(EventKind::Step, name);
    step();
  });
  ++pendingSteps_;
}

void Scene::press(SceneObject& button) {
  if (button.onTap != nullptr) startClip(button, Animator::Slot::Tween, *button.onTap);
  for (const std::string& name : button.handlers) call(name);
}

// NOLINTNEXTLINE(readability-make-member-function-const): whoever has the object can change the scene.
SceneObject& Scene::object(Element element) { return *lookUp(content_.elements, element.name(), "element"); }

void Scene::setShown(SceneObject& object, bool shown) {
  if (object.shown == shown) return;
  object.shown = shown;
  // Below a hidden parent only the switch changes; the clips start when that parent is shown and
  // switchShowClips comes down to this object.
  if (object.parent != nullptr && object.parent->visible()) switchShowClips(object, shown);
  // An opposite follower gets the reverse: showing the leader hides it. A follower already in the
  // right state returns at once, which ends the chain there.
  for (const auto& [follower, opposite] : object.followers) setShown(*follower, shown != opposite);
}

void Scene::setText(Element label, std::string text) {
  Caption* caption = object(label).caption.get();
  if (caption == nullptr) throw AssetError(label.name() + " is not a label");
  caption->value = std::move(text);
}

void Scene::setPicture(Element element, Element picture) {
  object(element).picture = lookUp(content_.pictures, picture.name(), "picture");
}

void Scene::setPosition(Element element, Vec2 position) {
  SceneObject& target = object(element);
  animator_.stop(target, Animator::Slot::Played);
  animator_.settle(scheduler_.now());
  // The pose is cleared after settling, so that what settling leaves in it goes too; the place
  // keeps its scale and rotation.
  target.pose = {};
  target.place.origin = position;
}

void Scene::playClip(Element element, std::string_view clip) {
  SceneObject& target = object(element);
  const Clip* found = content_.findClip(target, clip);
  if (found == nullptr) throw AssetError(element.name() + " has no clip " + std::string(clip));
  journal_.record(EventKind::Clip, clip);
  startClip(target, Animator::Slot::Played, *found);
}

void Scene::restartTween(std::string_view id) {
  journal_.record(EventKind::Tween, id);
  const auto& [owner, clip] = lookUp(content_.tweens, id, "tween");
  startClip(*owner, Animator::Slot::Tween, *clip);
}

void Scene::playSound(Element sound) {
  const std::string name = sound.name();
  journal_.record(EventKind::Sound, name);
  mixer_.playEffect(lookUp(content_.sounds, name, "sound"));
}

std::vector<MusicTrack> Scene::activeMusic() const {
  std::vector<MusicTrack> tracks;
  for (const auto& [object, track] : content_.music) {
    if (object->visible()) tracks.push_back(track);
  }
  return tracks;
}

void Scene::switchShowClips(SceneObject& object, bool on) {
  if (object.onShow != nullptr && on) startClip(object, Animator::Slot::OnShow, *object.onShow);
  if (object.onShow != nullptr && !on) animator_.stop(object, Animator::Slot::OnShow);
  for (const auto& child : object.children) {
    // A child switched off is passed over with its whole subtree, as nothing below it is visible.
    if (child->shown) switchShowClips(*child, on);
  }
}

void Scene::startClip(SceneObject& object, Animator::Slot slot, const Clip& clip) {
  const Animator::Serial playback = animator_.start(object, slot, clip, scheduler_.now());
  for (const Cue& cue : clip.cues) scheduleCue(clip, cue, playback, cue.time);
}

void Scene::scheduleCue(const Clip& clip, const Cue& cue, Animator::Serial playback, Milliseconds delay) {
  scheduler_.after(delay, this, [this, &clip, &cue, playback] {
    // Once that start of the clip is no longer playing, the cue lapses and books no further
    // rounds.
    if (!animator_.isPlaying(playback)) return;
    // A cue inside the loop books its next round. With a length of 1000 ms and a loop from 400, a
    // cue at 500 comes again 600 ms later each time, while one at 300 comes once.
    if (clip.loopFrom && cue.time >= *clip.loopFrom) scheduleCue(clip, cue, playback, clip.length - *clip.loopFrom);
    if (!cue.sound.empty()) mixer_.playEffect(cue.sound);
    if (!cue.handler.empty()) call(cue.handler);
  });
}

}  // namespace perigee
