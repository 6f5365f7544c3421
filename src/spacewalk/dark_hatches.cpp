/*
 * Turns taps on the two hatches into chains of timed steps, with one set of step functions serving
 * both. A row of kHatches supplies what differs: names, element numbers, the lock and the flag.
 * One chain walks the character over and opens the view; the other, started inside the view, hangs
 * the lantern, routs the bug and uncovers the lock. Steps schedule their successors by name, so
 * the names built at registration must match those built when scheduling. The lit flag joins the
 * chains: routBug sets it and lookInside reads it on a later visit.
 */
#include "spacewalk/dark_hatches.h"

#include "core/lock_panel.h"
#include "module/lock_table.h"
#include "spacewalk/character.h"

// The antenna and the joint arm are locked in two bays of the hull. A bug keeps each dark until the lantern comes.
namespace perigee {
namespace {

constexpr Element kCloseUp = CI_map2_5[0];
constexpr Element kCharacterAtHatch = map2_Chara[10];

constexpr Element kBugVoice = SE_BG[26];
constexpr Element kLanternGlows = SE_BG[28];
constexpr Element kHatchLit = SE_BG[29];

/// What a hatch's view holds, counted from the view's own element.
enum class Prop { View, Cobwebs, Darkness, LanternHook, Lantern, Spark, Blaze, FleeingBug, Lock, LockButton };

struct DarkHatch {
  std::string_view name;
  std::string_view use;
  int view;
  int lock;
  Flag lit;
  /// The eyes that peer from it on the exterior.
  Element mark;
  Element withoutLantern;

  // Both views share one layout, so a prop is an offset from the view: LockButton is 9, which
  // gives element 10 for the first hatch and 24 for the second. Reordering Prop would shift these
  // lookups.
  Element operator[](Prop prop) const { return CI_map2_5[view + static_cast<int>(prop)]; }
  std::string opening(int step) const { return "Map2_5_" + std::string(name) + "Open_" + std::to_string(step); }
  std::string lighting(int step) const { return numbered("Map2_5_" + std::string(use) + "_LightON", step); }
};

constexpr DarkHatch kHatches[] = {
    {.name = "AntenaHatch",
     .use = "Use02_1",
     .view = 1,
     .lock = 5,
     .lit = &State::flag_Use02,
     .mark = map2_5[11],
     .withoutLantern = kBugVoice},
    {.name = "JointHatch",
     .use = "Use02_2",
     .view = 15,
     .lock = 8,
     .lit = &State::flag_Use02_2,
     .mark = map2_5[13],
     .withoutLantern = UiSound::Refused},
};

void DaekBugTalkSE(GameManager& game) { game.play(kBugVoice); }

// Input stays held until settleIn, 1900 + 200 = 2100 ms later, which covers the walk and the
// opening of the view.
void approach(GameManager& game, const DarkHatch& hatch) {
  game.play(UiSound::Tap);
  holdInput(game);
  game.hide(kFloatingIdle);
  game.show(kCharacterAtHatch);
  game.animate(Cha_map2_5_Move_F01, std::string("Map2_5_Cha_").append(hatch.use));
  game.animate(Map2_SAM_Move, std::string("Map2_SAM_Move_to").append(hatch.name));
  game.after(1900ms, hatch.opening(1));
}

void lookInside(GameManager& game, const DarkHatch& hatch) {
  game.play(UiSound::Move);
  game.show(kCloseUp, hatch[Prop::View], kHatchCloseButton);
  if (game.state.*hatch.lit) {
    game.hide(hatch[Prop::Cobwebs]);
    game.show(hatch[Prop::Lock], hatch[Prop::LockButton]);
  } else {
    game.show(hatch[Prop::Cobwebs], hatch[Prop::Darkness], hatch[Prop::LanternHook]);
    game.hide(hatch[Prop::Lock], hatch[Prop::LockButton]);
    game.after(500ms, DaekBugTalkSE);
  }
  game.after(200ms, hatch.opening(2));
}

// The hatch goes unused, but the parameter keeps the signature that the registration lambda calls.
void settleIn(GameManager& game, const DarkHatch& /*hatch*/) {
  releaseInput(game);
  game.show(kFloatingIdle);
  game.hide(kCharacterAtHatch);
}

void useLantern(GameManager& game, const DarkHatch& hatch) {
  // Without the item only the hatch's own sound plays; the blocker stays down and no step is
  // scheduled.
  if (!game.state.flag_Item02) return game.play(hatch.withoutLantern);
  game.show(kPanelBlocker);
  game.hide(hatch[Prop::LanternHook]);
  game.after(100ms, hatch.lighting(1));
}

void hangLantern(GameManager& game, const DarkHatch& hatch) {
  game.play(UiSound::Catch);
  game.show(hatch[Prop::Lantern]);
  game.after(800ms, hatch.lighting(2));
}

void strikeSpark(GameManager& game, const DarkHatch& hatch) {
  game.play(UiSound::Mechanism);
  game.show(hatch[Prop::Spark]);
  game.after(100ms, hatch.lighting(3));
}

void blaze(GameManager& game, const DarkHatch& hatch) {
  game.hide(hatch[Prop::Darkness]);
  game.show(hatch[Prop::Blaze]);
  game.play(kLanternGlows);
  game.after(1s, hatch.lighting(4));
}

void routBug(GameManager& game, const DarkHatch& hatch) {
  game.hide(hatch[Prop::Blaze], hatch[Prop::Spark], hatch.mark);
  game.show(hatch[Prop::FleeingBug]);
  game.play(kHatchLit);
  // Set 100 + 800 + 100 + 1000 = 2000 ms after the tap, a second before revealLock shows the lock.
  game.state.*hatch.lit = true;
  game.after(1s, hatch.lighting(5));
}

void revealLock(GameManager& game, const DarkHatch& hatch) {
  game.hide(kPanelBlocker, hatch[Prop::FleeingBug], hatch[Prop::Lantern]);
  game.play(UiSound::StepDone);
  game.show(hatch[Prop::Lock], hatch[Prop::LockButton]);
}

}  // namespace

void registerDarkHatches(GameManager& game) {
  game.on({HANDLER(DaekBugTalkSE)});
  for (const DarkHatch& hatch : kHatches) {
    const auto on = [&game, &hatch](const std::string& name, auto step) {
      // The stored handler refers to the table row, which stays valid because kHatches has static
      // storage; step is copied.
      game.on(name, [&game, &hatch, step] { step(game, hatch); });
    };
    on(std::string("PushButton_Map2_5_").append(hatch.use), approach);
    on(hatch.opening(1), lookInside);
    on(hatch.opening(2), settleIn);
    on(std::string("PushButton_CI_map2_5_").append(hatch.use), useLantern);
    on(hatch.lighting(1), hangLantern);
    on(hatch.lighting(2), strikeSpark);
    on(hatch.lighting(3), blaze);
    on(hatch.lighting(4), routBug);
    on(hatch.lighting(5), revealLock);
    game.on(numbered("PushButton_CI_map2_5_Ans", hatch.lock), [&game, &hatch] { openLock(game, hatch.lock); });
  }
}

}  // namespace perigee
