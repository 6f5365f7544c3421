/*
 * Switches the music by showing and hiding the objects of BGM_obj, judging afresh from State on
 * each call. BGMCtrl asks for the inside choice first and the outside one second, so the outside
 * choice would have the last word if both flags were set.
 */
#include "core/music.h"

#include "core/flag_families.h"

namespace perigee {
namespace {

constexpr Element kHum = BGM_obj[0];
constexpr Element kModuleTheme = BGM_obj[1];
/// One for each power level, heard once the light is on.
constexpr ElementRange kPowerLayers = BGM_obj.range(2, 6);
constexpr ElementRange kVisitThemes = BGM_obj.range(10, 14);
constexpr ElementRange kOutsideMusic = BGM_obj.range(7, 15);

void chooseInside(GameManager& game) {
  game.show(kHum);
  game.hide(kOutsideMusic);
  if (!game.state.Flag1_Pow_LightON) {
    game.show(kModuleTheme);
    game.hide(kPowerLayers);
    return;
  }
  int heard = 0;
  // Starts at 1 because 0 is the default: with no flag set the first layer plays, BGM_obj[2], and
  // level 3 plays BGM_obj[2 + 3].
  for (int level = 1; level < std::ssize(kPowerLevelFlags); ++level) {
    if (!(game.state.*kPowerLevelFlags[level])) continue;
    // With two levels claimed at once, the music stays as it is.
    if (heard != 0) return;
    heard = level;
  }
  game.show(kModuleTheme);
  game.showOnly(kPowerLayers, kPowerLayers.first + heard);
}

void chooseOutside(GameManager& game) {
  game.show(kHum);
  game.hide(kModuleTheme, kPowerLayers);
  // MapFlagOFF clears the area flags, and until one is set again the space and visit music stays
  // as it was.
  if (!anySet(game.state, kAreaFlags)) return;
  game.setShown(kSpaceMusic, !anySet(game.state, kVisitFlags));
  game.hide(kVisitThemes);
  for (int visit = 0; visit < std::ssize(kVisitFlags); ++visit) {
    if (game.state.*kVisitFlags[visit]) game.showOnly(kVisitThemes, kVisitThemes.first + visit);
  }
}

}  // namespace

void BGMCtrl(GameManager& game) {
  if (game.state.inModule) chooseInside(game);
  if (game.state.inSpace) chooseOutside(game);
}

void registerMusic(GameManager& game) { game.on({HANDLER(BGMCtrl)}); }

}  // namespace perigee
