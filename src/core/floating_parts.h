/*
 * Describes the module's twelve drifting parts as constant data, so that one set of functions can
 * show them all. Each entry ties a flag in State to the elements that stand for the part while it
 * drifts and, where it has a place on a unit, once it is fitted. The walls pass pointers to their
 * own entries to `showFloatingParts`, which reads the flag anew on each call.
 */
#pragma once

#include "core/game_manager.h"
#include "core/module_animations.h"

namespace perigee {

/// Something that drifts through the module until it is put back or taken.
struct FloatingPart {
  // Once set, the part no longer drifts in the light: it has been fixed to its unit or, if it has
  // no `mounted`, taken.
  Flag secured;
  // Switched through `setShownBoth`, so a part on wall 1 or 4 also changes on the copy, at the
  // same index.
  Element floating;
  /// Shown only in the light, so that nothing is caught in the dark.
  Element button;
  // The element that plays the drift clips, named apart from the picture in `floating`, which is
  // only shown and hidden.
  Element drift;
  /// Where its wall has a copy.
  std::optional<Element> copyDrift;
  /// Where it belongs on a unit.
  std::optional<Element> mounted;
};

// clang-format off
inline constexpr FloatingPart kRightMeter{
    .secured = &State::Flag_PowUP01_Fix, .floating = map1_1[65], .button = map1_1[67],
    .drift = Map1_1_Float_MeterR, .copyDrift = Map1_1a_Float_MeterR, .mounted = map1_1[41]};
inline constexpr FloatingPart kLeftMeter{
    .secured = &State::Flag_PowUP02_Fix, .floating = map1_1[68], .button = map1_1[70],
    .drift = Map1_1_Float_MeterL, .copyDrift = Map1_1a_Float_MeterL, .mounted = map1_1[45]};
inline constexpr FloatingPart kLevelMonitor{
    .secured = &State::Flag_PowUP03_Fix, .floating = map1_1[71], .button = map1_1[73],
    .drift = Map1_1_Float_LvMonitor, .copyDrift = Map1_1a_Float_LvMonitor, .mounted = map1_1[35]};
// An item to take rather than fit: with `mounted` left out, it simply disappears in the light once
// `flag_Item01` is set.
inline constexpr FloatingPart kWindowItem{
    .secured = &State::flag_Item01, .floating = map1_W[6], .button = map1_W[8],
    .drift = Map1_W_Float_Item01};
// This flag and the left monitor's are the two parts of `Flag_EVAUnit_Ready` in `kUnits`. Wall 2
// has no copy, so `copyDrift` stays empty.
inline constexpr FloatingPart kEvaRightMonitor{
    .secured = &State::Flag_EVAUP01_Fix, .floating = map1_2[100], .button = map1_2[102],
    .drift = Map1_2_Float_RMoniter_ON, .mounted = map1_2[80]};
inline constexpr FloatingPart kEvaLeftMonitor{
    .secured = &State::Flag_EVAUP02_Fix, .floating = map1_2[105], .button = map1_2[107],
    .drift = Map1_2_Float_LMoniter_ON, .mounted = map1_2[70]};
inline constexpr FloatingPart kCareLeftLight{
    .secured = &State::Flag_BodUP01_Fix, .floating = map1_3[85], .button = map1_3[87],
    .drift = Map1_3_Float_LLight_ON, .mounted = map1_3[80]};
inline constexpr FloatingPart kCareRightLight{
    .secured = &State::Flag_BodUP02_Fix, .floating = map1_3[88], .button = map1_3[90],
    .drift = Map1_3_Float_RLight_ON, .mounted = map1_3[82]};
// Its flag is also the first of `kCareCartridgeFlags`, so owning the cartridge and no longer
// seeing it adrift are one fact.
inline constexpr FloatingPart kSoapCartridge{
    .secured = &State::Flag_CareCTG_Soap_Get, .floating = map1_3[91], .button = map1_3[93],
    .drift = Map1_3_Float_SopeCTG_ON};
// Wall 4 has a copy, so this and the next two entries name a second drift element; without it the
// copy's picture would show but not receive the clip.
inline constexpr FloatingPart kLifeCentreMonitor{
    .secured = &State::Flag_LifUP01_Fix, .floating = map1_4[90], .button = map1_4[92],
    .drift = Map1_4_Float_MonitorC_ON, .copyDrift = Map1_4a_Float_MonitorC_ON, .mounted = map1_4[60]};
inline constexpr FloatingPart kLifeLeftMonitor{
    .secured = &State::Flag_LifUP02_Fix, .floating = map1_4[93], .button = map1_4[95],
    .drift = Map1_4_Float_MonitorL_ON, .copyDrift = Map1_4a_Float_MonitorL_ON, .mounted = map1_4[40]};
inline constexpr FloatingPart kLifeRightMonitor{
    .secured = &State::Flag_LifUP03_Fix, .floating = map1_4[96], .button = map1_4[98],
    .drift = Map1_4_Float_MonitorR_ON, .copyDrift = Map1_4a_Float_MonitorR_ON, .mounted = map1_4[50]};
// clang-format on

inline constexpr const FloatingPart* kFloatingParts[] = {
    &kRightMeter,    &kLeftMeter,      &kLevelMonitor,  &kWindowItem,        &kEvaRightMonitor, &kEvaLeftMonitor,
    &kCareLeftLight, &kCareRightLight, &kSoapCartridge, &kLifeCentreMonitor, &kLifeLeftMonitor, &kLifeRightMonitor};

/// Plays a clip on the part and on its copy.
void animateDrift(GameManager& game, const FloatingPart& part, std::string_view clip);
void showDriftingInDark(GameManager& game, const FloatingPart& part);
void showInLight(GameManager& game, const FloatingPart& part);
/// Shows each as the light and its own flag have it.
void showFloatingParts(GameManager& game, std::initializer_list<const FloatingPart*> parts);

}  // namespace perigee
