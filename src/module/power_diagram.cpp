/*
 * Lights the parts of the power diagram according to what is attached, in two views: the wall and
 * the close-up. A part's name is the middle of a tween name, so one table of parts serves both
 * views. The wall is lit in a single pass that also shows the wing rows, while the close-up has
 * one handler for the hull with its system paddles and one for each tier of wing parts.
 */
#include "core/flag_families.h"
#include "core/power_wall.h"
#include "module/power_unit.h"

namespace perigee {
namespace {

/// In the order of their flags.
constexpr std::string_view kSystemPaddleNames[] = {"SysPaddle_TR", "SysPaddle_TL", "SysPaddle_BR", "SysPaddle_BL"};

enum class Side { Right, Left };

struct WingPart {
  Flag attached;
  std::string_view name;
  Side side;
  // Counts from 0. It picks the close-up check that lights the part and, if the part carries a
  // row, the row to show on the wall.
  int tier;
  /// The rest of its row hangs from it.
  bool carriesRow = false;
};

constexpr WingPart kWingParts[] = {
    {&State::Flag_TrussL01_Attach, "Truss_L1", Side::Left, 0, true},
    {&State::Flag_TrussR01_Attach, "Truss_R1", Side::Right, 0, true},
    {&State::Flag_PaduleL01_Attach, "Paddle_L1", Side::Left, 0},
    {&State::Flag_PaduleL02_Attach, "Paddle_L2", Side::Left, 0},
    {&State::Flag_PaduleR01_Attach, "Paddle_R1", Side::Right, 0},
    {&State::Flag_PaduleR02_Attach, "Paddle_R2", Side::Right, 0},
    {&State::Flag_TrussL02_Attach, "Truss_L2", Side::Left, 1, true},
    {&State::Flag_TrussR02_Attach, "Truss_R2", Side::Right, 1, true},
    {&State::Flag_PaduleL03_Attach, "Paddle_L3", Side::Left, 1},
    {&State::Flag_PaduleL04_Attach, "Paddle_L4", Side::Left, 1},
    {&State::Flag_PaduleR03_Attach, "Paddle_R3", Side::Right, 1},
    {&State::Flag_PaduleR04_Attach, "Paddle_R4", Side::Right, 1},
    {&State::Flag_TrussL03_Attach, "Truss_L3", Side::Left, 2, true},
    {&State::Flag_TrussR03_Attach, "Truss_R3", Side::Right, 2, true},
    {&State::Flag_PaduleL05_Attach, "Paddle_L5", Side::Left, 2},
    {&State::Flag_PaduleL06_Attach, "Paddle_L6", Side::Left, 2},
    {&State::Flag_PaduleL07_Attach, "Paddle_L7", Side::Left, 3, true},
    {&State::Flag_PaduleR05_Attach, "Paddle_R5", Side::Right, 2},
    {&State::Flag_PaduleR06_Attach, "Paddle_R6", Side::Right, 2},
    {&State::Flag_PaduleR07_Attach, "Paddle_R7", Side::Right, 3, true},
};

// Indexed by tier, so the order must match the tiers in kWingParts, and kTopLevel may not exceed
// the number of names.
constexpr std::string_view kTierChecks[] = {"CI_PUnit_MM_PowTruss1_Check", "CI_PUnit_MM_PowTruss2_Check",
                                            "CI_PUnit_MM_PowTruss3_Check", "CI_PUnit_MM_PowPaddle7_Check"};

void light(GameManager& game, std::string_view diagram, std::string_view part) {
  // For the diagram Map1_1 and the part Truss_L1 this restarts Map1_1_MM_Truss_L1_ON.
  game.restartTween(std::string(diagram).append("_MM_").append(part).append("_ON"));
}

void lightOnWall(GameManager& game, std::string_view part) {
  light(game, "Map1_1", part);
  light(game, "Map1_1a", part);
}

void lightInCloseUp(GameManager& game, std::string_view part) { light(game, "CI_Map1_1", part); }

// The function passed as lightPart chooses the view. Flags and names are paired by index, so both
// lists must keep the same order and length.
void lightAttachedSystemPaddles(GameManager& game, void (*lightPart)(GameManager&, std::string_view)) {
  for (std::size_t corner = 0; corner < kSystemPaddleFlags.size(); ++corner) {
    if (game.state.*kSystemPaddleFlags[corner]) lightPart(game, kSystemPaddleNames[corner]);
  }
}

void checkTier(GameManager& game, int tier) {
  // Right parts restart before left ones, whatever their order in kWingParts.
  for (const Side side : {Side::Right, Side::Left}) {
    for (const WingPart& part : kWingParts) {
      if (part.tier == tier && part.side == side && game.state.*part.attached) lightInCloseUp(game, part.name);
    }
  }
}

}  // namespace

void Map1_1_MM_PowON_Check(GameManager& game) {
  lightAttachedSystemPaddles(game, lightOnWall);
  for (const WingPart& part : kWingParts) {
    if (!(game.state.*part.attached)) continue;
    const auto& rows = part.side == Side::Left ? power_wall::kLeftWingRows : power_wall::kRightWingRows;
    // Showing the row is left to its truss, or to the lone paddle on each side in tier 3; other
    // paddles light up without changing whether their row is visible.
    if (part.carriesRow) game.showBoth(rows[part.tier]);
    lightOnWall(game, part.name);
  }
}

void lightSystemPaddles(GameManager& game) {
  for (const std::string_view paddle : kSystemPaddleNames) lightOnWall(game, paddle);
}

void CI_PUnit_MM_PowCore_Check(GameManager& game) {
  lightInCloseUp(game, "CoreModule");
  lightAttachedSystemPaddles(game, lightInCloseUp);
}

void scheduleTierChecks(GameManager& game, int tiers) {
  // With tiers at 2, the checks of tiers 0 and 1 are scheduled, both after the same 100 ms. Zero
  // or less schedules none, and larger numbers stop at kTopLevel.
  for (int tier = 0; tier < std::min(tiers, kTopLevel); ++tier) game.after(100ms, kTierChecks[tier]);
}

void registerPowerDiagram(GameManager& game) {
  game.on({HANDLER(Map1_1_MM_PowON_Check), HANDLER(CI_PUnit_MM_PowCore_Check)});
  for (int tier = 0; tier < kTopLevel; ++tier) {
    game.on(kTierChecks[tier], [&game, tier] { checkTier(game, tier); });
  }
}

}  // namespace perigee
