/*
 * Carries a loose paddle to its corner through `take`, `mount` and `secure`, a second apart. The
 * blocker goes up with the first and comes down with the last, where the paddle's flag is set.
 * `PowOffDeb_AllCheck` then looks whether that was the last one missing.
 */
#include "spacewalk/system_paddles.h"

#include "core/comments.h"
#include "core/outside_animations.h"
#include "core/outside_display.h"
#include "spacewalk/fitting.h"

// The four small paddles at the hull's corners, which give the module its system power.
namespace perigee {
namespace {

// The corner goes in the middle, so the step names that are scheduled and those that are
// registered come out alike.
std::string withCorner(std::string_view prefix, const SystemPaddle& paddle, std::string_view suffix = {}) {
  return std::string(prefix).append(paddle.corner).append(suffix);
}

void PowOffDeb_AllCheck(GameManager& game) {
  // Read before `checkAssembly` can set the flag, so the comment on the next step comes only with
  // the change to complete.
  const bool wereAdrift = !game.state.Flag1_PowOFF_AllAttach;
  checkAssembly(game, kSystemPaddles);
  if (wereAdrift && game.state.Flag1_PowOFF_AllAttach) commentOnNextStep(game);
}

// The arrows are left alone: a paddle can be caught before they have first appeared.
void take(GameManager& game, const SystemPaddle& paddle) {
  game.play(UiSound::PickUp);
  game.hide(paddle.button, paddle.loose);
  game.show(kRoomBlocker);
  game.animate({Map2_SAM_Move, Map2_PowOffDeb_ON}, withCorner("Map2_SAM_Move_for", paddle));
  game.after(1s, withCorner("Attach_Deb", paddle, "01"));
  game.play(MachineSound::PartFitted);
}

void mount(GameManager& game, const SystemPaddle& paddle) {
  game.show(paddle.mounted);
  game.play(MachineSound::PaddleFitted);
  game.after(1s, withCorner("Attach_Deb", paddle, "02"));
}

void secure(GameManager& game, const SystemPaddle& paddle) {
  game.play(UiSound::StepDone);
  game.hide(kRoomBlocker);
  game.state.*paddle.attached = true;
  game.after(300ms, PowOffDeb_AllCheck);
}

}  // namespace

void registerSystemPaddles(GameManager& game) {
  game.on({HANDLER(PowOffDeb_AllCheck)});
  for (const SystemPaddle& paddle : kCornerPaddles) {
    game.on(withCorner("PushButton_Map2_5_PowOffDeb_", paddle, "01"), [&game, &paddle] { take(game, paddle); });
    game.on(withCorner("Attach_Deb", paddle, "01"), [&game, &paddle] { mount(game, paddle); });
    game.on(withCorner("Attach_Deb", paddle, "02"), [&game, &paddle] { secure(game, paddle); });
  }
}

}  // namespace perigee
