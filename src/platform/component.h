#pragma once

#include "platform/scene.h"

namespace perigee {

class Engine;

/// A piece of game logic in a scene. The engine calls its hooks; the rest is its vocabulary for working the scene.
class Component {
 public:
  explicit Component(Engine& engine) : engine_(engine) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Registers its handlers and steps, before the scene's files are read. A kept component does so in every scene.
  virtual void registerHandlers() {}
  /// Runs on all new components before any of them starts.
  virtual void awake() {}
  virtual void start() {}
  /// Runs every frame.
  virtual void update() {}
  virtual void enterBackground() {}
  virtual void enterForeground() {}
  virtual void quit() {}
  /// Runs before another scene replaces the current one.
  virtual void leaveScene() {}

  /// Whether it lives on when another scene is loaded.
  virtual bool keptAcrossScenes() const { return false; }

  Engine& engine() const { return engine_; }
  /// The scene that it works on.
  virtual Scene& scene() const;

  void on(std::string_view name, std::function<void()> handler) const { scene().addHandler(name, std::move(handler)); }
  void call(std::string_view name) const { scene().call(name); }
  void after(Milliseconds delay, std::string_view step) const { scene().callAfter(delay, step); }

  /// Each takes any number of elements and ranges.
  void show(const auto&... elements) const { (setShown(elements, true), ...); }
  void hide(const auto&... elements) const { (setShown(elements, false), ...); }
  void setShown(Element element, bool shown) const { scene().setShown(scene().object(element), shown); }
  void setShown(ElementRange range, bool shown) const;
  /// Shows one element of a range and hides the others.
  void showOnly(ElementRange range, int index) const;

  void setNumber(Element label, int number) const { scene().setText(label, std::to_string(number)); }
  void animate(Element element, std::string_view clip) const { scene().playClip(element, clip); }
  void restartTween(std::string_view id) const { scene().restartTween(id); }
  void play(Element sound) const { scene().playSound(sound); }

 private:
  Engine& engine_;
};

}  // namespace perigee
