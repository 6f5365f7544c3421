/*
 * Turns expanded scene tags into a tree of objects with their clips, sounds, pictures and music,
 * and fails on names that it cannot resolve. The work takes two passes: the first builds the tree
 * in document order and claims element names, the second links clips, followers and clip targets,
 * which may stand further down. The results refer to each other by plain pointers, so the
 * containers are ones that keep addresses steady. Handlers must already be in the table, since
 * their names are checked against it.
 */
#include "platform/scene_reader.h"

#include "platform/clip_reader.h"
#include "platform/element.h"
#include "platform/scene_source.h"

namespace perigee {
namespace {

constexpr float kSmallestTapArea = 144;
constexpr float kUsualFontSize = 44;
constexpr Color kInk{0x1b / 255.0F, 0x21 / 255.0F, 0x40 / 255.0F};

[[noreturn]] void unknown(const SceneTag& tag, std::string_view kind, std::string_view name) {
  tag.fail("unknown " + std::string(kind) + ' ' + std::string(name));
}

template <typename Value>
void claim(NameMap<Value>& map, const SceneTag& tag, const Value& value) {
  // One tag may claim several names, and all lead to the same value. A name is unique within its
  // own map only, so an element and a sound may share one.
  for (const std::string_view name : split(tag.text("is"))) {
    if (!Element::parse(name)) tag.fail(std::string(name) + " is not an element's name");
    if (!map.emplace(name, value).second) tag.fail(std::string(name) + " is claimed twice");
  }
}

void readPlace(const SceneTag& tag, SceneObject& object) {
  object.shown = !tag.flag("hidden");
  object.place = {tag.pair("at").value_or(Vec2{}), tag.pair("scale").value_or(Vec2{1, 1}),
                  tag.number("rotation").value_or(0)};
  object.opacity = tag.number("opacity").value_or(1);
  object.tint = tag.color("tint");
  object.mask = tag.pair("mask");
  object.phase = Milliseconds(static_cast<int>(tag.number("phase").value_or(0)));
}

Align readAlign(const SceneTag& tag) {
  const std::string_view align = tag.text("align");
  if (align == "left") return Align::Left;
  if (align == "right") return Align::Right;
  if (!align.empty() && align != "centre" && align != "center") tag.fail("align is left, centre or right");
  return Align::Centre;
}

Rect readTapArea(const SceneTag& tag, const SceneObject& object) {
  const std::vector<float> area = tag.numbers("area");
  if (area.size() == 2) return Rect::around({}, {area[0], area[1]});
  // The first pair is the centre, not a corner. An area that is written out is taken as it is,
  // without the smallest size below.
  if (area.size() == 4) return Rect::around({area[0], area[1]}, {area[2], area[3]});
  const Rect extent = object.extent();
  if (!area.empty()) tag.fail(R"(an area is "w h" or "x y w h")");
  if (extent.empty()) tag.fail("without a picture, a button needs an area");
  const Vec2 scale = object.place.scale;
  // The area is in the object's own units, so the minimum is divided by its scale: at a scale of
  // 0.5 it becomes 288, which is 144 again in the parent. The scales of parents are not counted.
  return Rect::around(extent.centre(), {std::max(extent.width(), kSmallestTapArea / std::abs(scale.x)),
                                        std::max(extent.height(), kSmallestTapArea / std::abs(scale.y))});
}

class SceneReader {
 public:
  SceneReader(Assets& assets, const HandlerTable& handlers) : assets_(assets), handlers_(handlers) {}

  // Usable once, on a temporary, since it moves the content out. Linking waits until the whole
  // tree is read, when all names are known.
  SceneContent read(const std::vector<SceneTag>& tags) && {
    for (const SceneTag& tag : tags) readTag(tag, *content_.root);
    for (const auto& [tag, object] : objects_) link(*tag, *object);
    return std::move(content_);
  }

 private:
  void readTag(const SceneTag& tag, SceneObject& parent) {
    if (tag.name == "object") {
      readObject(tag, parent);
    } else if (tag.name == "clip" || tag.name == "tween") {
      addClip(tag, parent);
    } else if (tag.name == "sound") {
      requireAudio(tag, assets_.soundFile(tag.text("file")));
      claim(content_.sounds, tag, std::string(tag.text("file")));
    } else if (tag.name == "picture") {
      claim(content_.pictures, tag, picture(tag, tag.text("file")));
    } else {
      tag.fail("unknown tag <" + std::string(tag.name) + '>');
    }
  }

  void readObject(const SceneTag& tag, SceneObject& parent) {
    tag.allowOnly({"name",  "is",      "hidden", "with",  "without", "at",    "scale", "rotation",
                   "tint",  "picture", "size",   "fill",  "blend",   "mask",  "text",  "opacity",
                   "value", "box",     "font",   "color", "align",   "face",  "tap",   "area",
                   "inert", "blocks",  "onShow", "onTap", "phase",   "music", "once"});
    // Children are held by pointer, so this reference and the pointers in the maps stay valid
    // while the list grows.
    SceneObject& object = *parent.children.emplace_back(std::make_unique<SceneObject>());
    object.parent = &parent;
    object.name = tag.text("name");
    claim(content_.elements, tag, &object);
    readPlace(tag, object);
    // The look and the caption come before the touch, because a button without an area takes its
    // tap area from them.
    readLook(tag, object);
    readCaption(tag, object);
    readTouch(tag, object);
    readMusic(tag, object);
    objects_.emplace_back(&tag, &object);
    for (const SceneTag& child : tag.children) readTag(child, object);
  }

  void readLook(const SceneTag& tag, SceneObject& object) {
    if (!tag.text("picture").empty()) object.picture = picture(tag, tag.text("picture"));
    object.fill = tag.color("fill");
    object.size = tag.pair("size");
    object.additive = tag.text("blend") == "add";
    if (object.fill && !object.size) tag.fail("a fill needs a size");
  }

  void readCaption(const SceneTag& tag, SceneObject& object) const {
    std::string_view key = tag.text("text");
    // A value that is present but blank still makes a label, ready for Scene::setText.
    if (key.empty() && tag.find("value") == nullptr) return;
    if (!key.empty() && !assets_.text.current().strings.contains(key)) unknown(tag, "text key", key);
    const std::string_view face = tag.text("face");
    if (!face.empty() && !assets_.text.hasLanguage(face)) unknown(tag, "language", face);
    const auto box = tag.pair("box");
    if (!box) tag.fail("a text needs a box");
    object.caption = std::make_unique<Caption>(Caption{
        .key = std::string(key),
        .value = std::string(tag.text("value")),
        .box = *box,
        .size = static_cast<int>(tag.number("font").value_or(kUsualFontSize)),
        .color = tag.color("color").value_or(kInk),
        .align = readAlign(tag),
        .faceOf = assets_.text.find(face),
    });
  }

  void readTouch(const SceneTag& tag, SceneObject& object) const {
    for (const std::string_view handler : split(tag.text("tap"))) {
      requireHandler(tag, handler);
      object.handlers.emplace_back(handler);
    }
    // An object that blocks gets an area even without handlers, so it takes the tap and nothing
    // runs.
    if (!object.handlers.empty() || tag.flag("blocks")) object.tapArea = readTapArea(tag, object);
    object.inert = tag.flag("inert");
  }

  void readMusic(const SceneTag& tag, const SceneObject& object) {
    const std::string_view music = tag.text("music");
    if (music.empty()) return;
    requireAudio(tag, assets_.musicFile(music));
    content_.music.push_back({&object, {std::string(music), !tag.flag("once")}});
  }

  void addClip(const SceneTag& tag, SceneObject& owner) {
    // A deque does not move its elements when it grows at the end, so the pointers to earlier
    // clips hold.
    const Clip& clip = content_.clipStore.emplace_back(readClip(tag));
    for (const Cue& cue : clip.cues) {
      if (!cue.handler.empty()) requireHandler(tag, cue.handler);
      if (!cue.sound.empty()) requireAudio(tag, assets_.soundFile(cue.sound));
    }
    // A clip at the top level belongs to no object and is shared; its targets are checked against
    // each object that names it in onShow or onTap.
    if (&owner == content_.root.get()) return shareClip(tag, clip);
    owner.clips.push_back(&clip);
    // A clip without a name cannot be asked for, so it runs when its owner is shown. With several,
    // the last one counts, and an onShow attribute overrides it in link.
    if (clip.names.empty()) owner.onShow = &clip;
    if (tag.name != "tween") return;
    // The first tween to bring an id keeps it; a later one is still among its owner's clips.
    for (const std::string& id : clip.names) content_.tweens.try_emplace(id, SceneContent::Tween{&owner, &clip});
  }

  void shareClip(const SceneTag& tag, const Clip& clip) {
    for (const std::string& name : clip.names) {
      if (!content_.sharedClips.emplace(name, &clip).second) tag.fail("the clip " + name + " is defined twice");
    }
  }

  /// Resolves what may stand later in the files than the object that names it.
  void link(const SceneTag& tag, SceneObject& object) {
    // Assigned only if the attribute is there, or the nameless clip set by addClip would be lost.
    if (const Clip* clip = namedClip(tag, "onShow", object)) object.onShow = clip;
    object.onTap = namedClip(tag, "onTap", object);
    // This has to wait for the second pass, as a clip may stand before the children that it
    // drives.
    for (const Clip* clip : object.clips) requireTargets(tag, *clip, object);
    follow(tag, "with", object);
    follow(tag, "without", object);
  }

  const Clip* namedClip(const SceneTag& tag, std::string_view attribute, SceneObject& object) const {
    const std::string_view name = tag.text(attribute);
    if (name.empty()) return nullptr;
    const Clip* clip = content_.findClip(object, name);
    if (clip == nullptr) unknown(tag, "clip", name);
    requireTargets(tag, *clip, object);
    return clip;
  }

  void follow(const SceneTag& tag, std::string_view attribute, SceneObject& object) {
    const std::string_view name = tag.text(attribute);
    if (name.empty()) return;
    const auto leader = content_.elements.find(name);
    if (leader == content_.elements.end()) unknown(tag, "element", name);
    const bool opposite = attribute == "without";
    leader->second->followers.push_back({&object, opposite});
    // The leader's state replaces the object's own hidden flag: if the leader is hidden, an object
    // placed "without" it starts shown, since false != true.
    object.shown = leader->second->shown != opposite;
  }

  const Picture* picture(const SceneTag& tag, std::string_view name) {
    const Picture* found = assets_.pictures.find(name);
    if (found == nullptr) unknown(tag, "picture", name);
    return found;
  }

  void requireHandler(const SceneTag& tag, std::string_view name) const {
    if (!handlers_.contains(name)) unknown(tag, "handler", name);
  }

  static void requireAudio(const SceneTag& tag, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) unknown(tag, "sound", file.string());
  }

  static void requireTargets(const SceneTag& tag, const Clip& clip, SceneObject& owner) {
    for (const Track& track : clip.tracks) {
      // find looks only below the owner, so a track cannot name the owner itself.
      if (!track.target.empty() && owner.find(track.target) == nullptr) {
        tag.fail("a clip of this object drives " + track.target + ", which is not in it");
      }
    }
  }

  Assets& assets_;
  const HandlerTable& handlers_;
  SceneContent content_;
  // Points into the tags given to read, which must outlive the linking.
  std::vector<std::pair<const SceneTag*, SceneObject*>> objects_;
};

}  // namespace

SceneContent readScene(std::string_view name, Assets& assets, const HandlerTable& handlers, bool debug) {
  // The tags point into the files that the source holds, so it has to outlive the reading.
  SceneSource source(assets.folder / "scenes", {{"debug", debug ? "true" : "false"}});
  return SceneReader(assets, handlers).read(source.read(std::string(name) + ".xml"));
}

}  // namespace perigee
