/*
 * Opens the capsule's menu and runs the chosen care program. The programs share one chain, in
 * which each step schedules the next by name: `start`, `climbIn`, `giveCare`, `climbOut`,
 * `finish`. A row of `kPrograms` supplies the clips, the length and the care, and its name goes
 * into the names of its buttons and steps. The module is held from `start` to `finish`, so a chain
 * that broke off in between would leave it held.
 */
#include "core/care_wall.h"
#include "core/close_buttons.h"
#include "core/flag_families.h"
#include "core/module_animations.h"
#include "module/care_unit.h"
#include "module/hold.h"
#include "panels/status.h"

// The capsule's menu and the four programs that it starts.
namespace perigee {
namespace {

constexpr ElementRange kMenu = CI_map1_3.range(0, 1);
constexpr ElementRange kTabs = CI_map1_3.range(2, 5);
constexpr ElementRange kPages = CI_map1_3.range(6, 9);
constexpr Element kFourthTabSlot = CI_map1_3[16];

constexpr Element kChamberDark = Map1_3_CC_LightOff_PowON;
constexpr Element kShower = map1_3[6];

constexpr Element kDoorSound = SE_BG[16];
constexpr Element kWashSound = SE_BG[17];
constexpr Element kLullabySound = SE_BG[18];
constexpr Element kAromaSound = SE_BG[19];

/// One kind of care. The all-in-one program gives all three, a moment apart.
struct Care {
  Flag done;
  Element sound;
  std::string_view medleyStep;
  // Counted from the start of `giveCare`. The longest, 1500 ms, is below the two seconds of the
  // all-in-one program, so all three sounds have begun before the door opens again.
  Milliseconds medleyDelay;
};

constexpr Care kWash{&State::Flag_Body_Clean, kWashSound, "BodyUnit_CC_ALL_CleanSE", 100ms};
constexpr Care kSleep{&State::Flag_Body_Refresh, kLullabySound, "BodyUnit_CC_ALL_SleepSE", 750ms};
constexpr Care kAroma{&State::Flag_Body_Relax, kAromaSound, "BodyUnit_CC_ALL_AromaSE", 1500ms};
constexpr const Care* kAllCares[] = {&kWash, &kSleep, &kAroma};

struct Program {
  /// As the names of its buttons, its steps and its glass clip have it.
  std::string_view name;
  Element page;
  std::string_view tabTween;
  std::string_view lightClip;
  // Time between `giveCare` and `climbOut`; the walk in and out comes on top.
  Milliseconds length;
  /// None for the program that gives them all.
  const Care* care = nullptr;
  bool showers = false;

  // Puts the program's name between two pieces of text. For "Clean", `within("Map1_3_BUCC_",
  // "ON")` gives "Map1_3_BUCC_CleanON" and `step("01")` gives "BodyUnit_CC_Clean01".
  std::string within(std::string_view before, std::string_view after = {}) const {
    return std::string(before).append(name).append(after);
  }
  std::string step(std::string_view suffix) const { return within("BodyUnit_CC_", suffix); }
};

// clang-format off
constexpr Program kPrograms[] = {
    {.name = "Clean", .page = CI_map1_3[6], .tabTween = "CI_BU_CC_Clean_Tap01",
     .lightClip = "Map1_3_BULight_CleanON", .length = 2s, .care = &kWash, .showers = true},
    {.name = "Sleep", .page = CI_map1_3[7], .tabTween = "CI_BU_CC_Sleep_Tap01",
     .lightClip = "Map1_3_BULight_SleepON", .length = 1s, .care = &kSleep},
    {.name = "Aroma", .page = CI_map1_3[8], .tabTween = "CI_BU_CC_Aroma_Tap01",
     .lightClip = "Map1_3_BULight_AromaON", .length = 1s, .care = &kAroma},
    {.name = "ALLinOne", .page = CI_map1_3[9], .tabTween = "CI_BU_CC_AllinOne_Tap01",
     .lightClip = "Map1_3_BULight_AllON", .length = 2s},
};
// clang-format on

void PushButton_Map1_3_CareCapsule01(GameManager& game) {
  game.play(UiSound::Catch);
  game.show(kMenu);
  // The menu opens with no page chosen; `choose` brings one up.
  game.hide(kPages);
  for (int tab = 0; tab < std::ssize(kCareFunctionFlags); ++tab) {
    // Pairs tabs and functions by position, so function 0 shows element 2 of `CI_map1_3`. Both
    // have to keep the same order.
    if (game.state.*kCareFunctionFlags[tab]) game.show(CI_map1_3[kTabs.first + tab]);
  }
  if (game.state.PU_Level >= 3) game.show(kFourthTabSlot);
}

void choose(GameManager& game, const Program& program) {
  game.restartTween(program.tabTween);
  game.play(UiSound::Tap);
  // Passes the element's position in `CI_map1_3`, 6 to 9, and not its place within the range.
  game.showOnly(kPages, program.page.index);
}

void showFace(GameManager& game, bool shown) {
  game.animate({Map1_3_L_Light_Lv04, Map1_3_R_Light_Lv04}, shown ? "Map1_3_Light_Eye01" : "Map1_3_Light_Eye00");
  game.setShown(care_wall::kFullPowerMark, shown);
}

void cycleDoor(GameManager& game) {
  game.animate(Map1_3_CareCapsule_Move, "Map1_3_CC_Door_Open");
  game.play(kDoorSound);
}

void start(GameManager& game, const Program& program) {
  holdModule(game, kPanelBlocker);
  game.play(UiSound::Success);
  game.after(200ms, program.step("01"));
  // The face stays off for the whole program; `finish` brings it back only at full power.
  showFace(game, false);
}

void climbIn(GameManager& game, const Program& program) {
  PushButton_Close_CI_Map1_3(game);
  cycleDoor(game);
  // The chamber lights up half a second into the door's clip, and the care itself begins at three
  // seconds.
  game.after(500ms, program.step("_LightON"));
  game.after(3s, program.step("02"));
}

void giveCare(GameManager& game, const Program& program) {
  game.animate(Map1_3_CareCapsule_Grass, program.within("Map1_3_BUCC_", "ON"));
  game.show(Map1_3_L_Light_ON, Map1_3_R_Light_ON);
  game.animate({Map1_3_L_Light_ON, Map1_3_R_Light_ON}, program.lightClip);
  if (program.showers) game.show(kShower);
  if (program.care != nullptr) {
    game.play(program.care->sound);
    // A single care is recorded as soon as it begins. The all-in-one program records its three
    // only in `climbOut`.
    game.state.*program.care->done = true;
  } else {
    for (const Care* care : kAllCares) game.after(care->medleyDelay, care->medleyStep);
  }
  game.after(program.length, program.step("03"));
}

void climbOut(GameManager& game, const Program& program) {
  game.play(UiSound::StepDone);
  cycleDoor(game);
  if (program.care == nullptr) {
    for (const Care* care : kAllCares) game.state.*care->done = true;
  }
  // From the button to `finish`, "Clean" takes 0.2 + 3 + 2 + 1.5 = 6.7 seconds.
  game.after(1500ms, program.step("04"));
}

void finish(GameManager& game, const Program& program) {
  // Undoes what `climbIn` and `giveCare` showed, so that the next program starts from the same
  // dark chamber.
  game.show(kChamberDark);
  game.hide(Map1_3_L_Light_ON, Map1_3_R_Light_ON);
  if (program.showers) game.hide(kShower);
  PushButton_UI_Cha_InModule(game);
  releaseModule(game, kPanelBlocker);
  if (game.state.Flag0_Pow_LvMax) showFace(game, true);
}

void registerProgram(GameManager& game, const Program& program) {
  // Binds a step to this program. The function pointer is copied, while the program is kept by
  // reference, so it must be a row of the static table.
  const auto on = [&game, &program](const std::string& name, void (*act)(GameManager&, const Program&)) {
    game.on(name, [&game, &program, act] { act(game, program); });
  };
  on(program.within("PushButton_CI_BUCC_Menu_"), choose);
  on(program.within("PushButton_CI_BUCC_", "_ON"), start);
  on(program.step("01"), climbIn);
  game.on(program.step("_LightON"), [&game] { game.hide(kChamberDark); });
  on(program.step("02"), giveCare);
  on(program.step("03"), climbOut);
  on(program.step("04"), finish);
}

}  // namespace

void registerCarePrograms(GameManager& game) {
  game.on({HANDLER(PushButton_Map1_3_CareCapsule01)});
  for (const Program& program : kPrograms) registerProgram(game, program);
  // These steps carry no program name, so they are bound once here and not in `registerProgram`.
  for (const Care* care : kAllCares) game.on(care->medleyStep, [&game, care] { game.play(care->sound); });
}

}  // namespace perigee
