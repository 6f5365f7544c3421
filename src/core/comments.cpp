#include "core/comments.h"

#include "core/rooms.h"

namespace perigee {
namespace {

/// The way out of the dark, in order. Each bubble has a line for each.
enum class Moment { PowerOut, PaddlesAdrift, PaddlesBack };

struct Comment {
  Element bubble;
  /// By moment.
  ElementRange lines;
  Flag made;
  std::string_view endStep;
};

constexpr Comment kAboutTheDark{CI_Comment[1], CI_Comment.range(11, 13), &State::flag_Comm01, "CI_Comm01_Disp_2"};
constexpr Comment kAboutTheHatch{CI_Comment[2], CI_Comment.range(21, 23), &State::flag_Comm02, "CI_Comm02_Disp_2"};
constexpr const Comment* kComments[] = {&kAboutTheDark, &kAboutTheHatch};

/// Once the unit has woken, the character gives the monitor's diagram a moment before speaking of it.
constexpr Milliseconds kPauseBeforeNews = 1s;

Moment moment(const State& state) {
  if (!state.Flag1_SysPow_Start) return Moment::PowerOut;
  return state.Flag1_PowOFF_AllAttach ? Moment::PaddlesBack : Moment::PaddlesAdrift;
}

Element lineFor(const Comment& comment, Moment now) {
  return {comment.lines.array, comment.lines.first + static_cast<int>(now)};
}

bool isUp(const GameManager& game, const Comment& comment) { return game.scene().object(comment.bubble).shown; }

// A bubble that is up is left to finish: its end step is the only thing that takes it down.
void begin(GameManager& game, const Comment& comment) {
  if (game.state.*comment.made || isUp(game, comment)) return;
  game.showOnly(comment.lines, lineFor(comment, moment(game.state)).index);
  game.show(comment.bubble);
  game.after(3s, comment.endStep);
}

/// If the moment passed while it spoke, it says the new one straight away.
void end(GameManager& game, const Comment& comment) {
  const bool stillTrue = game.scene().object(lineFor(comment, moment(game.state))).shown;
  game.hide(comment.bubble);
  if (stillTrue) {
    game.state.*comment.made = true;
  } else {
    begin(game, comment);
  }
}

}  // namespace

void CI_Comm01_Disp_1(GameManager& game) { begin(game, kAboutTheDark); }
void CI_Comm02_Disp_1(GameManager& game) { begin(game, kAboutTheHatch); }

void commentOnNextStep(GameManager& game) {
  for (const Comment* comment : kComments) {
    if (!isUp(game, *comment)) game.state.*comment->made = false;
  }
  if (game.state.MapNo == MAP_1_1) game.after(kPauseBeforeNews, CI_Comm01_Disp_1);
}

void registerComments(GameManager& game) {
  game.on({HANDLER(CI_Comm01_Disp_1), HANDLER(CI_Comm02_Disp_1)});
  for (const Comment* comment : kComments) {
    game.on(comment->endStep, [&game, comment] { end(game, *comment); });
  }
}

}  // namespace perigee
