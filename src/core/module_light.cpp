/*
 * Gives the whole module its dark or lit look by sending clips to lists of objects and switching
 * the lamp layers. Map1_Pow_LightOFF and Map1_Pow_LightON set a look as the scene starts.
 * flickerLightOn and then steadyLight lead from dark to lit, and the layers and window papers wait
 * for the second step. Surfaces, latches and the tank have separate helpers because they do not
 * change with the same clips at the same steps.
 */
#include "core/module_light.h"

#include "core/floating_parts.h"

namespace perigee {
namespace {

// clang-format off
constexpr Element kDimmedAndLit[] = {
    Map1_1_PowerON, Map1_1_MainMonitor_PowerON, Map1_1a_PowerON,

    Map1_2_PowerON, Map1_2_CoverB_PowON, Map1_2_LCoverAns09_PowON, Map1_2_RCoverAns10_PowON,

    Map1_3_PowerON, Map1_3_CC_LightOff_PowON, Map1_3_CC_Door_PowON, Map1_3_Ans03Cover_PowON, Map1_3_LCover01_Move,
    Map1_3_LCover02_Move, Map1_3_RCover01_Move, Map1_3_RCover02_Move, Map1_3_L_StockCover_PowON,
    Map1_3_R_StockCover_PowON,

    Map1_4_PowerON, Map1_4a_PowerON, Map1_4_MM_BioTankGrass_PowON, Map1_4a_MM_BioTankGrass_PowON,
    Map1_4_MM_LMGauge_PowON, Map1_4a_MM_LMGauge_PowON, Map1_4_MM_RMGauge_PowON, Map1_4a_MM_RMGauge_PowON,
    Map1_4_MM_LStock_PowON, Map1_4a_MM_LStock_PowON, Map1_4_MM_RStock_PowON, Map1_4a_MM_RStock_PowON,
    Map1_4_MM_CTGSocket_PowON, Map1_4a_MM_CTGSocket_PowON,

    Map1_H1_PowerON, Map1_HatchBG_PowerON, Map1_Hatch01_PowerON, Map1_H2_PowerON, Map1_H3_PowerON, Map1_H4_PowerON,

    Map1_W1_PowerON, Map1_Window1_PowerON, Map1_W2_PowerON, Map1_W3_PowerON, Map1_W4_PowerON,
};

/// The scene starts these lit, so the lit look has no need to touch them.
constexpr Element kLitFromTheStart[] = {
    Map1_1a_BG_Top_PowerON, Map1_1a_BG_Buttom_PowerON, Map1_2_EVAMonitor_PowON, Map1_2_CoverT_PowON,
    Map1_4a_BG_Top_PowerON, Map1_4a_BG_Buttom_PowerON,
};
// clang-format on

void animateSurfaces(GameManager& game, std::string_view clip) {
  for (const Element surface : kDimmedAndLit) game.animate(surface, clip);
  // The dark look dims these too, so the way back to light has to include them.
  for (const Element surface : kLitFromTheStart) game.animate(surface, clip);
}

void animateLatches(GameManager& game, std::string_view clip) {
  game.animate({Map1_H_RockL1_PowerON, Map1_H_RockL2_PowerON, Map1_H_RockR1_PowerON, Map1_H_RockR2_PowerON}, clip);
}

// The tank has clips of its own name, which is why neither surface list holds these two objects.
void animateTank(GameManager& game, std::string_view clip) {
  game.animate({Map1_4_MM_BioTank_PowON, Map1_4a_MM_BioTank_PowON}, clip);
}

}  // namespace

void setLitLayers(GameManager& game, bool lit) {
  // Place 1 of each wall's array is its lit layer.
  for (const ElementArray& wall : {map1_1, map1_2, map1_3, map1_4}) game.setShownBoth(wall[1], lit);
}

void Map1_Pow_LightOFF(GameManager& game) {
  animateSurfaces(game, "Map1_PowerOFF");
  animateLatches(game, "Map1_PowerOFF");
  game.animate({Map1_1a_MainMonitor_PowerON, Map1_2_EMUnitMonitor_PowON}, "Map1_PowerOFF");
  game.animate(Map1_2_EMUnitMonitor_Move, "Map1_2_EMUnitM_Off");
  animateTank(game, "Map1_4_BioTank_OFF01");
  setLitLayers(game, false);
  for (const FloatingPart* part : kFloatingParts) showDriftingInDark(game, *part);
}

void Map1_Pow_LightON(GameManager& game) {
  // Leaves out kLitFromTheStart and so relies on a freshly started scene. After the dark look it
  // is steadyLight that lights those surfaces again.
  for (const Element surface : kDimmedAndLit) game.animate(surface, "Map1_PowerON");
  animateLatches(game, "Map1_PowerON");
  animateTank(game, "Map1_4_BioTank_ON01");
  setLitLayers(game, true);
  game.show(kWindowPapers);
  for (const FloatingPart* part : kFloatingParts) showInLight(game, *part);
}

void flickerLightOn(GameManager& game) {
  animateSurfaces(game, "Map1_OFFtoON");
  game.animate(Map1_1a_MainMonitor_PowerON, "Map1_OFFtoON");
  // The latches skip the flicker and get their final clip now, so steadyLight does not send them
  // another.
  animateLatches(game, "Map1_PowerON");
  // The monitor rises here from "Map1_2_EMUnitM_Off", and steadyLight then gives it
  // "Map1_2_EMUnitM_On".
  game.animate(Map1_2_EMUnitMonitor_Move, "Map1_2_EMUnitM_Up");
  animateTank(game, "Map1_4_BioTank_ON01");
  for (const FloatingPart* part : kFloatingParts) animateDrift(game, *part, "Map1_Float_OFFtoON");
}

void steadyLight(GameManager& game) {
  setLitLayers(game, true);
  animateSurfaces(game, "Map1_PowerON");
  game.animate(Map1_2_EMUnitMonitor_Move, "Map1_2_EMUnitM_On");
  animateTank(game, "Map1_4_BioTank_ON01");
  for (const FloatingPart* part : kFloatingParts) {
    animateDrift(game, *part, "Map1_Float_PowON01");
    // The flicker moves the floating parts without showing their buttons, which come with the
    // steady light.
    game.show(part->button);
  }
  game.show(kWindowPapers);
}

}  // namespace perigee
