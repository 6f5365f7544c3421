/*
 * Lets the player take trusses and paddles that are adrift and fit them to the two wings. kWings
 * holds what differs between the sides, and Piece works out tier, elements, flags and step names
 * from a side, a kind and a number. A tap runs take, mount and secure a second apart, with input
 * held from the first until a last step releases it, a second after secure. Only secure sets the
 * attached flag, which showIfAdrift and map2_SAM_AttachCheck read.
 */
#include "spacewalk/wings.h"

#include "core/outside_animations.h"
#include "spacewalk/character.h"
#include "spacewalk/fitting.h"

// The solar wings grow by a truss and two paddles for each power level, and end in a single paddle.
namespace perigee {
namespace {

constexpr int kTrussCount = 3;
constexpr int kPaddleCount = 7;
/// Each tier takes five elements of its area: its group, then its pieces.
constexpr int kTierStride = 5;

struct Wing {
  std::string_view side;
  std::string_view buttonPrefix;
  ElementArray area;
  /// In `map2_SAM`: the trusses start here, and the paddles follow them.
  int firstMounted;
  Flag trusses[kTrussCount];
  Flag paddles[kPaddleCount];
  /// How many locks of its tier must be solved before a piece comes adrift.
  int trussLocks[kTrussCount];
  int paddleLocks[kPaddleCount];
};

// Indexed by WingSide, so the left wing must stay first.
constexpr Wing kWings[] = {
    {.side = "L",
     .buttonPrefix = "PushButton_Map2_4_PUDeb_",
     .area = map2_4,
     .firstMounted = 20,
     .trusses = {&State::Flag_TrussL01_Attach, &State::Flag_TrussL02_Attach, &State::Flag_TrussL03_Attach},
     .paddles = {&State::Flag_PaduleL01_Attach, &State::Flag_PaduleL02_Attach, &State::Flag_PaduleL03_Attach,
                 &State::Flag_PaduleL04_Attach, &State::Flag_PaduleL05_Attach, &State::Flag_PaduleL06_Attach,
                 &State::Flag_PaduleL07_Attach},
     .trussLocks = {1, 1, 1},
     .paddleLocks = {2, 3, 3, 3, 3, 3, 2}},
    {.side = "R",
     .buttonPrefix = "PushButton_Map2_6_PUDeb_",
     .area = map2_6,
     .firstMounted = 30,
     .trusses = {&State::Flag_TrussR01_Attach, &State::Flag_TrussR02_Attach, &State::Flag_TrussR03_Attach},
     .paddles = {&State::Flag_PaduleR01_Attach, &State::Flag_PaduleR02_Attach, &State::Flag_PaduleR03_Attach,
                 &State::Flag_PaduleR04_Attach, &State::Flag_PaduleR05_Attach, &State::Flag_PaduleR06_Attach,
                 &State::Flag_PaduleR07_Attach},
     .trussLocks = {1, 2, 2},
     .paddleLocks = {3, 4, 4, 4, 4, 4, 3}},
};

constexpr Counter kLocksSolved[] = {&State::PowLv0_Flo, &State::PowLv1_Flo, &State::PowLv2_Flo, &State::PowLv3_Flo};

enum class Kind { Truss, Paddle };

struct Piece {
  const Wing& wing;
  Kind kind;
  /// Counts its kind from the hull outwards, from 1.
  int number;

  bool isTruss() const { return kind == Kind::Truss; }
  // Trusses 1 to 3 are tiers 0 to 2. Paddles go two to a tier: 1 and 2 give tier 0, 5 and 6 give
  // tier 2, and 7 alone gives tier 3, the tip.
  int tier() const { return isTruss() ? number - 1 : (number - 1) / 2; }
  bool isTip() const { return tier() == kTrussCount; }

  Flag attached() const { return isTruss() ? wing.trusses[number - 1] : wing.paddles[number - 1]; }
  int locksNeeded() const { return isTruss() ? wing.trussLocks[number - 1] : wing.paddleLocks[number - 1]; }
  // A paddle needs the truss of its own tier, so paddle 3 needs truss 2. The tip's tier has no
  // truss, and looking one up would read past the end of the array.
  Flag support() const { return isTruss() || isTip() ? nullptr : wing.trusses[tier()]; }

  Element group() const { return wing.area[tier() * kTierStride]; }
  // Within a tier the group is at 0, a truss or the tip at 1, and odd and even paddles at 2 and 3.
  // Paddle 4 is in tier 1, whose group is element 5, so its loose element is 8.
  Element loose() const { return wing.area[group().index + (isTruss() || isTip() ? 1 : 2 + (number - 1) % 2)]; }
  // On the left, truss 1 is 20, paddle 1 is 23 and paddle 7 is 29, just short of the right wing's
  // first element, 30.
  Element mounted() const { return map2_SAM[wing.firstMounted + (isTruss() ? 0 : kTrussCount) + number - 1]; }

  std::string sided(std::string_view name) const { return std::string(name).append(wing.side); }
  std::string button() const {
    return std::string(wing.buttonPrefix) + numbered(sided(isTruss() ? "Truss" : "Paddel"), number, "_Attach");
  }
  std::string step(int count) const {
    return numbered(sided(isTruss() ? "Attach_PUDeb_Truss" : "Attach_PUDeb_Paddle") + std::to_string(number) + '_',
                    count);
  }
};

void forEachPiece(const auto& visit) {
  for (const Wing& wing : kWings) {
    for (int number = 1; number <= kTrussCount; ++number) visit(Piece{wing, Kind::Truss, number});
    for (int number = 1; number <= kPaddleCount; ++number) visit(Piece{wing, Kind::Paddle, number});
  }
}

// A piece is hidden while no lock of its tier is solved or once it is attached, and shown when
// enough locks are solved. In between it is left as it was: right paddle 3 needs 4 locks, so with
// 3 solved nothing changes.
void showIfAdrift(GameManager& game, const Piece& piece) {
  const State& state = game.state;
  if (!(state.*kPowerLevelFlags[piece.tier()])) return;
  const bool tierComplete = state.*kPowerTiers[piece.tier()].complete;
  game.setShown(piece.group(), !tierComplete);
  if (tierComplete) return;
  const int solved = state.*kLocksSolved[piece.tier()];
  if (solved == 0 || state.*piece.attached()) {
    game.hide(piece.loose());
  } else if (solved >= piece.locksNeeded()) {
    game.show(piece.loose());
  }
}

std::string tierCheck(int tier) { return "PowLv" + std::to_string(tier) + "_PUDeb_AllCheck"; }

void take(GameManager& game, const Piece& piece) {
  // The refusal must come before input is held, since only the last step of the chain releases it.
  if (refusedWithout(game, piece.support())) return;
  game.play(UiSound::PickUp);
  // Each truss plays this sound once: the first when it is mounted, the others here.
  if (piece.isTruss() && piece.tier() > 0) game.play(MachineSound::PartFitted);
  game.hide(piece.loose());
  holdInput(game);
  // The tip is fitted from where the last truss was.
  const int truss = std::min(piece.tier() + 1, kTrussCount);
  game.animate({Map2_SAM_Move, piece.group()}, numbered(piece.sided("Map2_SAM_Move_forTrus"), truss));
  game.after(1s, piece.step(1));
}

void mount(GameManager& game, const Piece& piece) {
  game.show(piece.mounted());
  if (piece.isTruss()) {
    game.play(UiSound::Mechanism);
    if (piece.tier() == 0) game.play(MachineSound::PartFitted);
    game.animate(piece.mounted(), numbered(piece.sided("Map2_SAM_Truss"), piece.number, "_Attach"));
  } else {
    game.play(MachineSound::PaddleFitted);
  }
  game.after(1s, piece.step(2));
}

void secure(GameManager& game, const Piece& piece) {
  game.play(UiSound::StepDone);
  game.state.*piece.attached() = true;
  game.after(300ms, tierCheck(piece.tier()));
  game.after(1s, piece.step(3));
}

}  // namespace

void showLooseWingPieces(GameManager& game, WingSide side) {
  forEachPiece([&](const Piece& piece) {
    // Each piece refers to an entry of kWings itself, so comparing addresses tells its side.
    if (&piece.wing == &kWings[static_cast<int>(side)]) showIfAdrift(game, piece);
  });
}

void hideLooseWingPieces(GameManager& game, WingSide side) {
  for (int tier = 0; tier < std::ssize(kPowerTiers); ++tier) {
    game.hide(kWings[static_cast<int>(side)].area[tier * kTierStride]);
  }
}

void map2_SAM_AttachCheck(GameManager& game) {
  forEachPiece([&game](const Piece& piece) {
    if (game.state.*piece.attached()) game.show(piece.mounted());
  });
}

void registerWings(GameManager& game) {
  game.on({HANDLER(map2_SAM_AttachCheck)});
  forEachPiece([&game](const Piece& piece) {
    // The piece is copied because forEachPiece passes a temporary that is gone before a handler
    // runs. The wing inside it is a reference into kWings, which stays.
    game.on(piece.button(), [&game, piece] { take(game, piece); });
    game.on(piece.step(1), [&game, piece] { mount(game, piece); });
    game.on(piece.step(2), [&game, piece] { secure(game, piece); });
    game.on(piece.step(3), [&game] { releaseInput(game); });
  });
  for (int tier = 0; tier < std::ssize(kPowerTiers); ++tier) {
    game.on(tierCheck(tier), [&game, tier] { checkAssembly(game, kPowerTiers[tier]); });
  }
}

}  // namespace perigee
