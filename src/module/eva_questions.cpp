/*
 * Shows the wall paper in close-up and gives each of the three monitor questions four steps, two
 * to open its page and two to close it, with button and page taking turns.
 */
#include "module/eva_unit.h"

namespace perigee {
namespace {

constexpr Element kCloseUp = CI_map1_2[0];
constexpr Element kWallPaper = CI_map1_2[19];

void PushButton_map1_2_Que09(GameManager& game) {
  game.play(UiSound::Move);
  game.show(kCloseUp, kWallPaper);
}

void registerQuestion(GameManager& game, const MonitorQuestion& question) {
  const std::string name = numbered("CI_EVAUnit_MM_Que", question.lock);
  game.on("PushButton_" + name + "Disp01", [&game, name] {
    game.play(UiSound::Open);
    game.after(100ms, name + "Disp02");
  });
  // Captured by value, because the list that registerEvaQuestions loops over is gone when the
  // handlers run.
  game.on(name + "Disp02", [&game, question] {
    game.hide(question.button);
    game.show(question.page);
    game.animate(question.page, "CI_Monitor_Que_Disp01");
  });
  game.on("PushButton_" + name + "Hide01", [&game, name, question] {
    game.play(UiSound::Close);
    game.animate(question.page, "CI_Monitor_Que_Hide01");
    // The page stays for 400 ms so that its closing clip can be seen.
    game.after(400ms, name + "Hide02");
  });
  game.on(name + "Hide02", [&game, question] {
    game.show(question.button);
    game.hide(question.page);
  });
}

}  // namespace

void registerEvaQuestions(GameManager& game) {
  game.on({HANDLER(PushButton_map1_2_Que09)});
  for (const auto& question : {kAntennaQuestion, kJointQuestion, kCoreModuleQuestion}) registerQuestion(game, question);
}

}  // namespace perigee
