/*
 * Drives the current scene, the overlay and the components from the host's calls. Timed steps,
 * taps and direct calls each end in finishHandler, where a requested scene change takes place and
 * the music is brought up to date. Putting the change off until then keeps a handler's scene alive
 * while it runs.
 */
#include "platform/engine.h"

#include <utility>

#include "platform/scene_reader.h"

namespace perigee {

Engine::Engine(Host host, Composer composer)
    : host_(std::move(host)),
      composer_(std::move(composer)),
      journal_(scheduler_, host_.listener),
      mixer_(host_.audio, journal_),
      assets_(host_.assetFolder),
      overlay_("Overlay", scheduler_, mixer_, journal_) {}

Engine::~Engine() {
  // Later components use earlier ones.
  while (!components_.empty()) components_.pop_back();
}

// A call of 40 ms runs frames of 16, 16 and 8 ms, each with its due steps first and then the
// update hooks. Even a duration of zero runs one frame.
void Engine::advance(Milliseconds duration) {
  if (inBackground_) return;
  const Milliseconds end = now() + duration;
  do {
    const Milliseconds frameEnd = std::min(end, now() + kFrame);
    while (scheduler_.runNext(frameEnd)) finishHandler();
    runHook(&Component::update);
  } while (now() < end);
  mixer_.update();
}

void Engine::tap(Vec2 point) {
  if (inBackground_) return;
  SceneObject* target = tapMap().at(point);
  if (target != nullptr && !target->handlers.empty()) sceneWith(target->handlers.front()).press(*target);
  finishHandler();
}

void Engine::call(std::string_view handler) {
  sceneWith(handler).call(handler);
  finishHandler();
}

// The order matters: leaveScene still sees the old scene, and components that are not kept go
// before it does. Handlers are registered before the file is read, because readScene is given
// them.
void Engine::openScene(const std::string& name) {
  runHook(&Component::leaveScene);
  std::erase_if(components_, [](const Attached& attached) { return !attached.component->keptAcrossScenes(); });
  // Kept components stay at the front, so the hooks for new ones start at this index.
  const std::size_t kept = components_.size();
  scene_ = std::make_unique<Scene>(name, scheduler_, mixer_, journal_);
  journal_.record(EventKind::Scene, name);
  composer_(*this, name);
  runHook(&Component::registerHandlers);
  scene_->open(readScene(name, assets_, scene_->handlers(), host_.debug));
  runHook(&Component::awake, kept);
  runHook(&Component::start, kept);
  finishHandler();
}

void Engine::setInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  mixer_.setPaused(inBackground);
  runHook(inBackground ? &Component::enterBackground : &Component::enterForeground);
}

void Engine::quit() { runHook(&Component::quit); }

// The overlay is added after the scene, in the same order in which drawList puts it on top.
TapMap Engine::tapMap() {
  TapMap map;
  map.add(placedRoot());
  map.add(overlay_.posedRoot());
  return map;
}

DrawList Engine::drawList() {
  DrawList list;
  appendSprites(placedRoot(), assets_.text.current(), list);
  appendSprites(overlay_.posedRoot(), assets_.text.current(), list);
  return list;
}

void Engine::openLink(std::string_view address) {
  journal_.record(EventKind::Link, address);
  host_.openLink(std::string(address));
}

void Engine::openOverlay(std::string_view name) {
  overlay_.open(readScene(name, assets_, overlay_.handlers(), host_.debug));
}

void Engine::setMargins(float top, float bottom) {
  // Margins of 100 and 50 take 150 off the height and move the origin by 25. One zoom serves both
  // axes, so the scene keeps its proportions.
  const float zoom = 1 - (top + bottom) / kScreen.height();
  scenePlace_ = {.origin = {0, (top - bottom) / 2}, .scale = {zoom, zoom}};
}

// The overlay wins if both scenes know the handler.
Scene& Engine::sceneWith(std::string_view handler) {
  return overlay_.handlers().contains(handler) ? overlay_ : *scene_;
}

SceneObject& Engine::placedRoot() {
  SceneObject& root = scene_->posedRoot();
  root.place = scenePlace_;
  root.mask = Vec2{kScreen.width(), kScreen.height()};
  return root;
}

// Goes by index and asks for the size each time, so a hook may add components, and those are
// reached too.
void Engine::runHook(void (Component::*hook)(), std::size_t first) {
  for (std::size_t i = first; i < components_.size(); ++i) (*components_[i].component.*hook)();
}

void Engine::finishHandler() {
  // The request is cleared before loading, since openScene ends by calling this again. A scene
  // asked for by a start hook is then loaded in its turn.
  if (const auto next = std::exchange(nextScene_, std::nullopt)) openScene(*next);
  mixer_.setMusic(scene_->activeMusic());
}

}  // namespace perigee
