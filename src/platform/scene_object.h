#pragma once

#include <memory>

#include "platform/clip.h"
#include "platform/picture_catalog.h"

namespace perigee {

struct LanguagePack;

enum class Align { Left, Centre, Right };

struct Caption {
  /// Empty for a label, which shows `value`.
  std::string key;
  std::string value;
  Vec2 box;
  int size = 0;
  Color color;
  Align align = Align::Centre;
  /// The language whose face it is always set in, if not the current one.
  const LanguagePack* faceOf = nullptr;
};

/// A node of the scene tree. docs/scenes.md explains the attributes that fill it.
struct SceneObject {
  struct Follower {
    SceneObject* object;
    bool opposite;
  };

  std::string name;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;

  /// Its own switch. Change it through Scene::setShown.
  bool shown = true;
  std::vector<Follower> followers;

  Transform place;
  float opacity = 1;
  std::optional<Color> tint;
  std::optional<Vec2> mask;
  Pose pose;

  const Picture* picture = nullptr;
  std::optional<Color> fill;
  std::optional<Vec2> size;
  bool additive = false;
  std::unique_ptr<Caption> caption;

  std::vector<std::string> handlers;
  /// Set on buttons and on whatever swallows taps.
  std::optional<Rect> tapArea;
  bool inert = false;

  std::vector<const Clip*> clips;
  const Clip* onShow = nullptr;
  const Clip* onTap = nullptr;
  Milliseconds phase{0};

  /// It and all its parents are shown.
  bool visible() const;
  /// Its place in its parent, as clips have left it.
  Transform transform() const;
  /// What its picture, fill or caption covers, about its pivot.
  Rect extent() const;
  /// The nearest descendant of that name.
  SceneObject* find(std::string_view descendant);

  template <typename Visit>
  void forEach(const Visit& visit) const {
    visit(*this);
    for (const auto& child : children) child->forEach(visit);
  }
};

/// An object's place on the screen, and the part of the screen that masks leave to it.
struct Placement {
  Transform transform{.origin = kScreen.centre()};
  Rect window = kScreen;

  Placement of(const SceneObject& child) const { return at(child.transform(), child.mask); }
  /// Where a child with that place and mask would be.
  Placement at(const Transform& place, const std::optional<Vec2>& mask) const;
};

}  // namespace perigee
