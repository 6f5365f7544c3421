#pragma once

#include "core/elements.h"
#include "core/sounds.h"
#include "core/state.h"
#include "platform/component.h"

namespace perigee {

class AdMobReward;
class AutoSave;
class GameManager;

using Handler = void (*)(GameManager&);

struct NamedHandler {
  std::string_view name;
  Handler run;
};

/// A handler or step under the name of its function.
#define HANDLER(function) (NamedHandler{#function, function})

/// The game scene's one controller. It holds the state and answers to every handler and step; each feature defines its
/// own in a file of its own and registers them here.
class GameManager : public Component {
 public:
  /// `registerFeatures` adds the handlers of the folders above this one.
  GameManager(Engine& engine, Handler registerFeatures);

  State state;
  /// Holds the reward of a watched advert until it is paid.
  AdMobReward* admscript = nullptr;

  using Component::after;
  using Component::animate;
  using Component::on;

  void on(std::initializer_list<NamedHandler> handlers);
  void after(Milliseconds delay, Handler step) const;
  void animate(std::initializer_list<Element> elements, std::string_view clip) const;

  /// For elements of walls 1 and 4: sets each on the wall and on its copy.
  void showBoth(const auto&... elements) const { (setShownBoth(elements, true), ...); }
  void hideBoth(const auto&... elements) const { (setShownBoth(elements, false), ...); }
  void setShownBoth(Element element, bool shown) const;

  AutoSave& autoSave() const;

  void registerHandlers() override;
  void start() override;
  void update() override;

 private:
  Handler registerFeatures_;
  std::unordered_map<Handler, std::string_view> names_;
};

void MakeSavePoint(GameManager& game);
/// A tap on the sign of something that waits for power or for another part: only the refusal answers, while the
/// sign's own clip shakes it.
void PushButton_NotYet(GameManager& game);

/// `numbered("CI_Ans", 3)` is "CI_Ans03": the name of a family's member.
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});

}  // namespace perigee
