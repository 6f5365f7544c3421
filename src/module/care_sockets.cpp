/*
 * Opens the four sockets of the care wall and fits a cartridge into each. `pressCover` starts the
 * opening steps, `offerCartridge` shows the insert button, and that button starts three insertion
 * steps that end with the cover closed and the socket marked as installed. The rows of `kSockets`
 * hold the elements, flags and step names, so all sockets share this code. Both chains hold the
 * module with `kRoomBlocker` at the press and release it in their last step, except for a quick
 * cover, which holds nothing.
 */
#include "core/care_wall.h"
#include "core/flag_families.h"
#include "core/lock_panel.h"
#include "core/module_animations.h"
#include "module/care_unit.h"
#include "module/hold.h"

namespace perigee {
namespace {

/// Each socket has ten elements of the wall, in the same order, counted from its cover.
enum class Piece {
  // The values are distances from the cover, so they must follow the order of the elements in
  // `map1_3`.
  BayLight = 1,
  WaitingLamp = 3,
  Latch = 4,
  CoverButton = 5,
  Outline = 6,
  Cartridge = 7,
  Flash = 8,
  InsertButton = 9,
};

struct Socket {
  Element cover;
  Element installedMark;
  /// Starts the names of the cover's two clips.
  std::string_view slide;
  // `cartridge` tells that it has been found, `function` that it has been fitted here.
  Flag cartridge;
  Flag function;

  std::string_view coverButton;
  /// Starts the names of the steps that open the cover.
  std::string_view coverSteps;
  /// The lock that guards the cover, or 0.
  int lock = 0;
  bool opensOnlyForCartridge = false;
  bool silentLatch = false;
  /// Its lock has already powered the latch, so it opens at once and holds nothing up.
  bool quick = false;

  std::string_view insertButton;
  std::string_view insertSteps;

  // With a cover at position 40, `Piece::Latch` would be element 44. The cover must itself belong
  // to `map1_3`.
  Element operator[](Piece piece) const { return map1_3[cover.index + static_cast<int>(piece)]; }
};

// clang-format off
constexpr Socket kSockets[] = {
    {.cover = Map1_3_LCover01_Move, .installedMark = care_wall::kInstalledMarks[0], .slide = "Map1_3_SoketCover_L",
     .cartridge = &State::Flag_CareCTG_Soap_Get, .function = &State::Flag1_CleanFunction,
     .coverButton = "PushButton_map1_3_L_Socket01", .coverSteps = "SocketCoverL1_Open",
     .opensOnlyForCartridge = true, .silentLatch = true,
     .insertButton = "PushButton_map1_3_LSocket_SoapCTG01", .insertSteps = "SoapCTG_SetinSocket"},
    {.cover = Map1_3_LCover02_Move, .installedMark = care_wall::kInstalledMarks[1], .slide = "Map1_3_SoketCover_L",
     .cartridge = &State::Flag_CareCTG_Black_Get, .function = &State::Flag1_SleepFunction,
     .coverButton = "PushButton_map1_3_L_Socket02_Ans06", .coverSteps = "SocketCoverL2_Open", .lock = 6, .quick = true,
     .insertButton = "PushButton_map1_3_LSocket_BlackCTG01", .insertSteps = "SoapCTG_SetinSocket02_"},
    {.cover = Map1_3_RCover01_Move, .installedMark = care_wall::kInstalledMarks[2], .slide = "Map1_3_SoketCover_R",
     .cartridge = &State::Flag_CareCTG_Aroma_Get, .function = &State::Flag1_RelaxFunction,
     .coverButton = "PushButton_map1_3_R_Socket01", .coverSteps = "SocketCoverR1_Open", .lock = 11,
     .insertButton = "PushButton_map1_3_RSocket_AromaCTG01", .insertSteps = "AromaCTG_SetinSocket"},
    {.cover = Map1_3_RCover02_Move, .installedMark = care_wall::kInstalledMarks[3], .slide = "Map1_3_SoketCover_R",
     .cartridge = &State::Flag_CareCTG_AllInOne_Get, .function = &State::Flag1_ALLFunction,
     .coverButton = "PushButton_map1_3_R_Socket02", .coverSteps = "SocketCoverR2_Open",
     .insertButton = "PushButton_map1_3_RSocket_AllInOneCTG01", .insertSteps = "AllInCTG_SetinSocket"},
};
// clang-format on

void slideCover(GameManager& game, const Socket& socket, std::string_view way) {
  game.animate(socket.cover, std::string(socket.slide).append(way));
  game.play(MachineSound::CoverMoves);
}

void turnLatch(GameManager& game, const Socket& socket) {
  game.animate(socket[Piece::Latch], "Map1_3_Cover_Unlock01");
  // A silent latch turns without its own sound, but the step before it still plays one.
  if (!socket.silentLatch) game.play(UiSound::Mechanism);
}

void pressCover(GameManager& game, const Socket& socket) {
  // Locks count from 1 and their flags from 0, so lock 6 reads entry 5. An unsolved lock opens its
  // panel instead of the cover. This and the next check return before the module is held, so
  // neither has anything to release.
  if (socket.lock != 0 && !(game.state.*kLockSolvedFlags[socket.lock - 1])) return openLock(game, socket.lock);
  // Only a socket with this setting refuses; the others open without their cartridge and show just
  // the outline.
  if (socket.opensOnlyForCartridge && !(game.state.*socket.cartridge)) return game.play(UiSound::Refused);
  if (socket.quick) {
    game.show(socket[Piece::BayLight]);
    turnLatch(game, socket);
  } else {
    holdModule(game, kRoomBlocker);
    game.play(UiSound::Success);
    game.show(socket[Piece::Latch]);
  }
  // Both kinds of cover go on to step 1, but `registerCareSockets` binds a different action to it
  // for a quick one.
  game.after(socket.quick ? 300ms : 200ms, numbered(socket.coverSteps, 1));
}

/// The open socket asks for its cartridge: the real one if it is found, else only its shadow.
void offerCartridge(GameManager& game, const Socket& socket) {
  care_wall::showCartridgesAtHand(game);
  // The insert button appears whether or not the cartridge has been found, which is why its
  // handler checks for it.
  game.show(socket[Piece::Outline], socket[Piece::InsertButton]);
}

void registerQuickCoverStep(GameManager& game, const Socket& socket) {
  game.on(numbered(socket.coverSteps, 1), [&game, &socket] {
    slideCover(game, socket, "_Open");
    // One step does the work of steps 2 and 3 of the slower covers, as the bay light and latch
    // were dealt with at the press.
    offerCartridge(game, socket);
  });
}

void registerCoverSteps(GameManager& game, const Socket& socket) {
  game.on(numbered(socket.coverSteps, 1), [&game, &socket] {
    game.show(socket[Piece::BayLight]);
    game.play(UiSound::Mechanism);
    game.after(1s, numbered(socket.coverSteps, 2));
  });
  game.on(numbered(socket.coverSteps, 2), [&game, &socket] {
    turnLatch(game, socket);
    // The cartridge and its button are put in place while the cover is still shut. It slides away
    // 300 ms later, and the blocker stays up until then.
    offerCartridge(game, socket);
    game.after(300ms, numbered(socket.coverSteps, 3));
  });
  game.on(numbered(socket.coverSteps, 3), [&game, &socket] {
    slideCover(game, socket, "_Open");
    // Reached 0.2 + 1 + 0.3 = 1.5 seconds after the press.
    releaseModule(game, kRoomBlocker);
  });
}

void registerInsertion(GameManager& game, const Socket& socket) {
  game.on(socket.insertButton, [&game, &socket] {
    if (!(game.state.*socket.cartridge)) return game.play(UiSound::Refused);
    holdModule(game, kRoomBlocker);
    game.play(UiSound::Success);
    // Hidden at once so that the insertion can't be started a second time.
    game.hide(socket[Piece::InsertButton]);
    game.after(200ms, numbered(socket.insertSteps, 1));
  });
  game.on(numbered(socket.insertSteps, 1), [&game, &socket] {
    game.show(socket[Piece::Cartridge]);
    game.play(UiSound::StepDone);
    // The function counts as fitted from here on; the two steps that follow only change what is
    // seen and heard and then release the module.
    game.state.*socket.function = true;
    game.after(2s, numbered(socket.insertSteps, 2));
  });
  game.on(numbered(socket.insertSteps, 2), [&game, &socket] {
    game.show(socket[Piece::Flash]);
    game.play(UiSound::Mechanism);
    slideCover(game, socket, "_Close");
    // Without its cover button the socket can't be opened again by hand, so a fitted cartridge
    // stays in.
    game.hide(socket[Piece::WaitingLamp], socket[Piece::CoverButton]);
    game.after(2s, numbered(socket.insertSteps, 3));
  });
  game.on(numbered(socket.insertSteps, 3), [&game, &socket] {
    // The light and outline go only after the cover has had two seconds to close over them.
    game.hide(socket[Piece::BayLight], socket[Piece::Outline]);
    game.show(socket.installedMark);
    releaseModule(game, kRoomBlocker);
  });
}

}  // namespace

void registerCareSockets(GameManager& game) {
  for (const Socket& socket : kSockets) {
    game.on(socket.coverButton, [&game, &socket] { pressCover(game, socket); });
    // A quick socket has just one cover step to bind, while the others have three.
    if (socket.quick) {
      registerQuickCoverStep(game, socket);
    } else {
      registerCoverSteps(game, socket);
    }
    registerInsertion(game, socket);
  }
}

}  // namespace perigee
