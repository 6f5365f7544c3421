#include "core/comments.h"

#include <optional>

#include "core/power_wall.h"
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

/// Nothing while the unit boots after the switch, whose news comes when it is done, nor once the light is on.
std::optional<Moment> moment(const GameManager& game) {
  const State& state = game.state;
  if (state.Flag1_Pow_LightON) return std::nullopt;
  if (!state.Flag1_SysPow_Start) {
    if (!game.scene().object(power_wall::kSystemSwitch).shown) return std::nullopt;
    return Moment::PowerOut;
  }
  return state.Flag1_PowOFF_AllAttach ? Moment::PaddlesBack : Moment::PaddlesAdrift;
}

Element lineFor(const Comment& comment, Moment now) {
  return {comment.lines.array, comment.lines.first + static_cast<int>(now)};
}

bool isUp(const GameManager& game, const Comment& comment) { return game.scene().object(comment.bubble).shown; }

// A bubble that is up is left to finish, unless the player takes the step that it speaks of. One that was asked for
// before the player took its step stays unsaid.
void begin(GameManager& game, const Comment& comment) {
  if (game.state.*comment.made || isUp(game, comment)) return;
  const std::optional<Moment> now = moment(game);
  if (!now) return;
  game.showOnly(comment.lines, lineFor(comment, *now).index);
  game.show(comment.bubble);
  game.after(3s, comment.endStep);
}

/// Whether the line on show is that of the moment now.
bool speaksOfNow(const GameManager& game, const Comment& comment) {
  const std::optional<Moment> now = moment(game);
  return now && game.scene().object(lineFor(comment, *now)).shown;
}

/// If the moment passed while it spoke, it says the new one straight away.
void end(GameManager& game, const Comment& comment) {
  const bool stillTrue = !moment(game) || speaksOfNow(game, comment);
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

void withdrawPassedComments(GameManager& game) {
  for (const Comment* comment : kComments) {
    if (isUp(game, *comment) && !speaksOfNow(game, *comment)) game.hide(comment->bubble);
  }
}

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
