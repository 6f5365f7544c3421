/*
 * Plays the fall as a chain of steps in which each scene dresses the screen and schedules the
 * next. Cockpit scenes go through showGauges and outside scenes through showFall, and both take a
 * Heat that picks the milder or the fiercer clips. Where the words differ, flyingAlone splits the
 * chain into a NoCha and a ChaON step, which meet again at the next scene. From EscapeDemo_8 to
 * the loading of the ending takes 31 seconds alone and 30 in company. The chain mostly reads the
 * state, but EscapeDemo_10 moves the player to another map.
 */
#include "spacewalk/descent.h"

#include "core/flag_families.h"
#include "core/outside_animations.h"
#include "core/room_display.h"
#include "core/rooms.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "spacewalk/escape_stage.h"

// The fall cuts between the cockpit and the core module from outside, hotter each time, until the parachute opens.
namespace perigee {
namespace {

constexpr Element kFlightPlan = CI_map2_8[33];
constexpr Element kGauges = CI_map2_8[66];
/// Companions 1 to 4, holding on.
constexpr ElementRange kBracing = CI_map2_8.range(54, 57);
constexpr Element kLonelyWords = CI_map2_8[68];
constexpr Element kBraveWords = CI_map2_8[69];
constexpr Element kChorus = CI_map2_8[70];
constexpr ElementRange kChorusFaces = CI_map2_8.range(71, 75);
constexpr Element kCheer = CI_map2_8[76];
constexpr Element kWarning = CI_map2_8[77];

constexpr Element kFall = map2_10[50];
constexpr Element kGlare = map2_10[61];
constexpr Element kBlueSky = map2_10[62];
constexpr ElementRange kParachute = map2_10.range(69, 71);
constexpr ElementRange kFreeFall = map2_10.range(75, 76);
constexpr Element kSunburst = map2_10[77];

constexpr Element kLastMusic = BGM_obj[15];
constexpr Element kBurstSound = SE_BG[46];
constexpr Element kReliefSound = SE_BG[48];
constexpr Element kParachuteSound = SE_BG[49];
constexpr Element kClatterSound = SE_BG[58];

/// One half of a decoration of the core module. Its clips are "Map2_Esc_CoreM_" and these.
struct Limb {
  Flag worn;
  Element element;
  std::string_view entry;
  std::string_view danger;
};

constexpr Limb kLimbs[] = {
    {&State::flag_Item05_Deco1, EscDemo_CoreM2_EyeL_Move, "Eye_Entry", "EyeL_Out"},
    {&State::flag_Item05_Deco1, EscDemo_CoreM2_EyeR_Move, "Eye_Entry", "EyeR_Out"},
    {&State::flag_Item05_Deco2, EscDemo_CoreM2_WingL_Move, "WingL_Entry", "WingL_Out"},
    {&State::flag_Item05_Deco2, EscDemo_CoreM2_WingR_Move, "WingR_Entry", "WingR_Out"},
    {&State::flag_Item05_Deco3, EscDemo_CoreM2_LegL_Move, "LegL_Entry", "LegL_Out"},
    {&State::flag_Item05_Deco3, EscDemo_CoreM2_LegR_Move, "LegR_Entry", "LegR_Out"},
};

enum class Heat { Entry, Danger };

// Decides on the saved count of companions, while the faces and seats are chosen by each
// companion's own complete flag.
bool flyingAlone(const GameManager& game) { return game.state.Result_ItemChaNum == 0; }

// Heat selects a whole set of clips at once: for the left wing, Entry plays
// "Map2_Esc_CoreM_WingL_Entry" and Danger "Map2_Esc_CoreM_WingL_Out".
void showFall(GameManager& game, Heat heat) {
  const bool entry = heat == Heat::Entry;
  game.show(kFall, EscDemo_CoreModule2_Move, EscDemo_CoreM2_Body01);
  game.animate(EscDemo_CoreModule2_Move, entry ? "Map2_EscDemo_CoreM02_Entry" : "Map2_EscDemo_CoreM02_Danger");
  game.animate(EscDemo_CoreM2_Body01, entry ? "Map2_Esc_CoreM_Body_Entry" : "Map2_Esc_CoreM_Body_Danger");
  for (const Limb& limb : kLimbs) {
    // A decoration that isn't worn is skipped, not hidden, so this relies on its element not being
    // shown already.
    if (!(game.state.*limb.worn)) continue;
    game.show(limb.element);
    game.animate(limb.element, "Map2_Esc_CoreM_" + std::string(entry ? limb.entry : limb.danger));
  }
  game.show(EscDemo_CoreM_Ef01, EscDemo_CoreM_Ef02);
  game.animate(EscDemo_CoreM_Ef01, entry ? "Map2_Esc_CoreM_Body_Ef01_1" : "Map2_Esc_CoreM_Body_Ef02_1");
  game.animate(EscDemo_CoreM_Ef02, entry ? "Map2_Esc_CoreM_Body_Ef01_2" : "Map2_Esc_CoreM_Body_Ef02_2");
}

// The light is a separate argument because Danger comes with two of them: EscapeDemo_10 uses the
// Heat01 clip and EscapeDemo_12 the Danger clip.
void showGauges(GameManager& game, std::string_view light, Heat heat) {
  const bool entry = heat == Heat::Entry;
  cutToCockpit(game);
  game.show(kGauges, Cockpit::Light);
  game.animate(CI_Cockpit_Light01, light);
  game.animate(CI_CockpitM_BG01_Move01, entry ? "Map2_CockpitM_BG1_Down1" : "Map2_CockpitM_BG1_Down2");
  game.animate(CI_CockpitM_BG02_Move01, entry ? "Map2_CockpitM_BG2_Down1" : "Map2_CockpitM_BG2_Down2");
  game.animate(CI_CockpitM_Temperture01, entry ? "Map2_CockpitM_Temperture_1" : "Map2_CockpitM_Temperture_2");
  game.animate(CI_CockpitM_Advance01_Move01, entry ? "Map2_CockpitM_Advance_Low1" : "Map2_CockpitM_Advance_High1");
  game.animate(CI_CockpitM_Advance02_Move01, entry ? "Map2_CockpitM_Advance_Low2" : "Map2_CockpitM_Advance_High2");
  game.animate(CI_CockpitM_CoreM_Move01, entry ? "Map2_CockpitM_CoreM_Low01" : "Map2_CockpitM_CoreM_High01");
}

void gatherChorus(GameManager& game) {
  for (int companion = 0; companion < std::ssize(kCompanionFlags); ++companion) {
    // Companion 0 maps to face 71 and companion 4 to face 75, so the faces must stay in the order
    // of kCompanionFlags. Faces of companions who aren't complete are hidden.
    game.setShown(CI_map2_8[kChorusFaces.first + companion], game.state.*kCompanionFlags[companion].complete);
  }
}

// The mood becomes the end of three clip names, so it must be a word those clips use; the callers
// pass "Entry" and "Danger".
void letChorusSpeak(GameManager& game, const std::string& mood) {
  game.hide(kGauges, kFlightPlan);
  game.show(Cockpit::CocosFace, kChorus);
  game.animate(CI_CockpitM_Face_EyeL, "CI_Cockpit_Face1_EyeL_" + mood);
  game.animate(CI_CockpitM_Face_EyeR, "CI_Cockpit_Face1_EyeR_" + mood);
  game.animate(CI_CockpitM_Face_Mouth, "CI_Cockpit_Face1_Mouth_" + mood);
}

/// The best grade ever reached chooses, or a first, lesser escape would hide the better endings for good.
void LoadEndScene01(GameManager& game) {
  // Grades count from 1 and the scenes from 0, so grade 3 loads entry 2. Grade 0 loads nothing,
  // which also keeps the index from becoming -1.
  if (const int grade = bestExit(game.state)) game.engine().loadScene(kEndingScenes[grade - 1]);
}

void EscDemo_End01(GameManager& game) {
  game.show(kEscapeFade);
  game.after(2s, LoadEndScene01);
}

void EscDemo_Parachute01(GameManager& game) {
  game.hide(kFreeFall);
  game.animate(EscDemo_CoreM_CoverOut01, "Map2_EscDemo_CoreM03_Cover");
  game.play(kParachuteSound);
  game.show(kParachute, kSunburst);
  game.animate(EscDemo_CoreM_Hanging01, "Map2_EscDemo_CoreM03_ParaBase");
  game.play(kReliefSound);
}

// The music stops as the burst sounds, 1800 ms before the parachute opens.
void EscDemo_Clash01(GameManager& game) {
  game.hide(kSpaceMusic, kCockpitMusic, kLastMusic);
  game.play(kBurstSound);
  game.play(kClatterSound);
}

void EscapeDemo_13(GameManager& game) {
  // The range from the fall to the glare, 50 to 61, clears the outside view in one go, including
  // the glare that EscapeDemo_11 added late.
  game.hide(Cockpit::Root, Cockpit::Cabin, EscDemo_BG_Earth, map2_10.range(kFall.index, kGlare.index));
  game.hide(kSpaceMusic, kCockpitMusic);
  game.show(kLastMusic, kBlueSky);
  // These three delays run from the same moment, not from one another. The fade starts at 8 s and
  // the ending loads 2 s later, at 10 s.
  game.after(5s, EscDemo_Clash01);
  game.after(6800ms, EscDemo_Parachute01);
  game.after(8s, EscDemo_End01);
}

void EscapeDemo_12(GameManager& game) {
  showGauges(game, "Map2_Cockpit_Light_Danger", Heat::Danger);
  game.show(kBraveWords);
  if (!flyingAlone(game)) {
    for (int seat = kBracing.first; seat <= kBracing.last; ++seat) {
      // Seats 54 to 57 stand for companions 0 to 3, so seat 55 reads kCompanionFlags[1]. There is
      // no seat here for a fifth.
      game.setShown(CI_map2_8[seat], game.state.*kCompanionFlags[seat - kBracing.first].complete);
    }
    game.hide(Cockpit::Passengers, Cockpit::CocosFace);
  }
  game.after(5s, EscapeDemo_13);
}

void EscDemo_AirEf_Start01(GameManager& game) { game.show(kGlare); }

void EscapeDemo_11(GameManager& game) {
  game.hide(Cockpit::Root, Cockpit::Cabin, kChorus, kSpaceMusic, kCockpitMusic);
  showFall(game, Heat::Danger);
  // The glare joins for the last 2 of this scene's 6 seconds.
  game.after(4s, EscDemo_AirEf_Start01);
  game.after(6s, EscapeDemo_12);
}

void EscDemo10_Entrt_NoCha(GameManager& game) {
  game.hide(kGauges, kFlightPlan);
  game.show(kBraveWords);
  game.after(2s, EscapeDemo_11);
}

void EscDemo10_Entrt_ChaON(GameManager& game) {
  letChorusSpeak(game, "Danger");
  // The cheer was shown by EscDemo8_Entrt_ChaON and would otherwise stand beside the warning.
  game.hide(kCheer);
  game.show(kWarning);
  game.after(2s, EscapeDemo_11);
}

void EscapeDemo_10(GameManager& game) {
  // The map number changes before DisplayMap runs, because DisplayMap is given no map of its own.
  game.state.MapNo = MAP_2_10;
  DisplayMap(game);
  showGauges(game, "Map2_Cockpit_Light_Heat01", Heat::Danger);
  if (!flyingAlone(game)) gatherChorus(game);
  game.after(2s, flyingAlone(game) ? EscDemo10_Entrt_NoCha : EscDemo10_Entrt_ChaON);
}

void EscapeDemo_9(GameManager& game) {
  cutToSpace(game);
  game.animate(MapMove01, "Move_Map2_EscDemo");
  showFall(game, Heat::Entry);
  game.after(1s, EscapeDemo_10);
}

void EscDemo8_Entrt_NoCha(GameManager& game) {
  game.hide(kGauges, kFlightPlan);
  game.show(kLonelyWords);
  game.after(2s, EscapeDemo_9);
}

void EscDemo8_Entrt_ChaON(GameManager& game) {
  letChorusSpeak(game, "Entry");
  game.show(kCheer);
  game.after(2s, EscapeDemo_9);
}

}  // namespace

// Alone, the gauges stay for 3 s before the words; in company the chorus comes after 2 s. That is
// the one second by which the two routes differ.
void EscapeDemo_8(GameManager& game) {
  showGauges(game, "Map2_Cockpit_Light_Dark01", Heat::Entry);
  if (flyingAlone(game)) {
    game.after(3s, EscDemo8_Entrt_NoCha);
  } else {
    gatherChorus(game);
    game.after(2s, EscDemo8_Entrt_ChaON);
  }
  // Takes away the moving scene that the first half of the escape left on the screen.
  game.hide(EscDemo_SceneMove);
}

void registerDescent(GameManager& game) {
  // Holds all the steps that this chain schedules, so a new scene needs an entry here too.
  game.on({HANDLER(EscapeDemo_8), HANDLER(EscDemo8_Entrt_NoCha), HANDLER(EscDemo8_Entrt_ChaON), HANDLER(EscapeDemo_9),
           HANDLER(EscapeDemo_10), HANDLER(EscDemo10_Entrt_NoCha), HANDLER(EscDemo10_Entrt_ChaON),
           HANDLER(EscapeDemo_11), HANDLER(EscDemo_AirEf_Start01), HANDLER(EscapeDemo_12), HANDLER(EscapeDemo_13),
           HANDLER(EscDemo_Clash01), HANDLER(EscDemo_Parachute01), HANDLER(EscDemo_End01), HANDLER(LoadEndScene01)});
}

}  // namespace perigee
