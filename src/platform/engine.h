#pragma once

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/hit_test.h"
#include "platform/system_language.h"

namespace perigee {

/// What the engine needs of the device, or of the driver that stands in for one.
struct Host {
  std::filesystem::path assetFolder;
  std::filesystem::path saveFolder;
  SystemLanguage language = SystemLanguage::English;
  bool debug = false;
  AudioOutput& audio;
  Journal::Listener listener;
  std::function<void(const std::string& address)> openLink;
  std::function<std::chrono::system_clock::time_point()> dateAndTime = std::chrono::system_clock::now;
  /// Every run is to come out the same, so the main thread waits for any work that it gives to another.
  bool repeatsExactly = false;
  /// With `repeatsExactly`, saves land before the request returns. Off, they are written beside the frames, as in
  /// the game, for a benchmark to see what a player would.
  bool waitsForSaves = true;
};

/// Runs one scene at a time on its own clock. It neither draws nor waits, so it needs no window.
class Engine {
 public:
  /// Adds a scene's components, by `add`, while that scene is being loaded.
  using Composer = std::function<void(Engine&, std::string_view scene)>;

  static constexpr Milliseconds kFrame = 16ms;

  Engine(Host host, Composer composer);
  ~Engine();

  // For the host.

  /// Runs timed steps and frame hooks. The clock stands still in the background.
  void advance(Milliseconds duration);
  void tap(Vec2 point);
  /// Runs a handler as a tap would.
  void call(std::string_view handler);
  /// Loads a scene at once. Not for handlers, whose own scene it would destroy.
  void openScene(const std::string& name);
  void setInBackground(bool inBackground);
  bool inBackground() const { return inBackground_; }
  void quit();
  TapMap tapMap();
  DrawList drawList();

  // For components.

  /// Takes effect when the running handler has returned.
  void loadScene(std::string_view name) { nextScene_ = name; }
  void openLink(std::string_view address);
  Scene& scene() { return *scene_; }
  /// What lies over every scene and outlasts their loads. Its handlers are added before it is opened.
  Scene& overlay() { return overlay_; }
  void openOverlay(std::string_view name);
  /// Shrinks the scene so that it leaves these strips of the screen free.
  void setMargins(float top, float bottom);
  Mixer& mixer() { return mixer_; }
  Localization& localization() { return assets_.text; }
  const Journal& journal() const { return journal_; }
  Milliseconds now() const { return scheduler_.now(); }
  std::chrono::system_clock::time_point dateAndTime() const { return host_.dateAndTime(); }
  bool repeatsExactly() const { return host_.repeatsExactly; }
  bool waitsForSaves() const { return host_.repeatsExactly && host_.waitsForSaves; }
  SystemLanguage systemLanguage() const { return host_.language; }
  const std::filesystem::path& saveFolder() const { return host_.saveFolder; }

  /// Puts a new component on the object of that name.
  template <typename Kind, typename... Arguments>
  Kind& add(std::string object, Arguments&&... arguments) {
    auto component = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
    Kind& added = *component;
    components_.push_back({std::move(object), std::move(component)});
    return added;
  }

  /// The component of that kind on the named object, or on any object.
  template <typename Kind>
  Kind* find(std::string_view object = {}) {
    for (const auto& [owner, component] : components_) {
      auto* found = dynamic_cast<Kind*>(component.get());
      if (found != nullptr && (object.empty() || owner == object)) return found;
    }
    return nullptr;
  }

 private:
  struct Attached {
    std::string object;
    std::unique_ptr<Component> component;
  };

  Scene& sceneWith(std::string_view handler);
  SceneObject& placedRoot();
  void runHook(void (Component::*hook)(), std::size_t first = 0);
  /// Carries out what the handler that just returned has asked for.
  void finishHandler();

  Host host_;
  Composer composer_;
  Scheduler scheduler_;
  Journal journal_;
  Mixer mixer_;
  Assets assets_;
  Scene overlay_;
  std::unique_ptr<Scene> scene_;
  /// Where the margins leave room for the scene.
  Transform scenePlace_;
  std::vector<Attached> components_;
  std::optional<std::string> nextScene_;
  bool inBackground_ = false;
};

}  // namespace perigee
