#include "core/comments.h"

namespace perigee {
namespace {

struct Comment {
  Element bubble;
  Flag made;
  std::string_view endStep;
};

constexpr Comment kAboutTheDark{CI_Comment[1], &State::flag_Comm01, "CI_Comm01_Disp_2"};
constexpr Comment kAboutTheHatch{CI_Comment[2], &State::flag_Comm02, "CI_Comm02_Disp_2"};

void begin(GameManager& game, const Comment& comment) {
  if (game.state.*comment.made) return;
  game.show(comment.bubble);
  game.after(3s, comment.endStep);
}

}  // namespace

void CI_Comm01_Disp_1(GameManager& game) { begin(game, kAboutTheDark); }
void CI_Comm02_Disp_1(GameManager& game) { begin(game, kAboutTheHatch); }

void registerComments(GameManager& game) {
  game.on({HANDLER(CI_Comm01_Disp_1), HANDLER(CI_Comm02_Disp_1)});
  for (const Comment* comment : {&kAboutTheDark, &kAboutTheHatch}) {
    game.on(comment->endStep, [&game, comment] {
      game.hide(comment->bubble);
      game.state.*comment->made = true;
    });
  }
}

}  // namespace perigee
