/*
 * Runs the pages of the five companions, from missing through unused and decorated to complete.
 * One table and one set of functions serve them all, with element numbers and handler names worked
 * out from the companion's number. Opening a page redraws it from the state's flags; a tap changes
 * the picture or fits a piece and sends for a later step by name. When the third piece is in, the
 * fanfare runs and leaves the complete picture behind. Pip's lock and the core module in view are
 * handled as special cases.
 */
#include "panels/items.h"

#include "core/bars.h"
#include "core/core_module.h"
#include "core/flag_families.h"
#include "core/lock_panel.h"

namespace perigee {
namespace {

constexpr int kPip = 1;
constexpr int kOlly = 3;
constexpr int kPipsLock = 1;
constexpr int kDecorations = 3;

constexpr Element kPanel = CI_Items[0];
constexpr Element kHintButton = CI_Items[9];
constexpr Element kPipUnusedMark = CI_Items[85];
constexpr Element kPipLockMark = CI_Items[86];

struct Companion {
  int number;
  /// It has done its job, and may be decorated.
  Flag used;
  /// Whether it is pleased with the astronaut's condition.
  bool (*pleased)(const State&);

  const CompanionFlags& flags() const { return kCompanionFlags[number - 1]; }
  Flags piecesFound() const { return piecesFoundFlags(number); }
  /// The slot of decoration 0 to 2, and the other way round: Olly's run backwards.
  int slot(int decoration) const { return number == kOlly ? kDecorations - 1 - decoration : decoration; }

  Element missingPage() const { return CI_Items[number]; }
  Element page() const { return onPage(0); }
  Element firstPicture() const { return onPage(1); }
  Element secondPicture() const { return onPage(2); }
  // Loose and fitted pieces alternate from offset 3. Decoration 1 of companion 2 is loose at 25
  // and fitted at 26; Olly's decoration 0 sits in slot 2, so at 37 and 38.
  Element loosePiece(int decoration) const { return onPage(3 + 2 * slot(decoration)); }
  Element fittedPiece(int decoration) const { return onPage(4 + 2 * slot(decoration)); }
  Element cover() const { return onPage(9); }

  Element fanfare() const { return inCompletion(0); }
  Element completePicture() const { return inCompletion(1); }
  Element worriedComment() const { return inCompletion(2); }
  Element pleasedComment() const { return inCompletion(3); }
  Element incompleteLook() const { return inCompletion(4); }

  // Pages take ten elements each, 10 to 19 for companion 1, and completions five each from 60:
  // companion 5 ends at 84, just before Pip's two marks.
  Element onPage(int offset) const { return CI_Items[10 * number + offset]; }
  Element inCompletion(int offset) const { return CI_Items[55 + 5 * number + offset]; }
  std::string step(std::string_view suffix) const { return numbered("Item", number, suffix); }
};

// In order of number, since revealItem picks a companion by its position.
constexpr Companion kCompanions[] = {
    {1, &State::flag_Use01, [](const State& state) { return state.Life_Stamina >= 3; }},
    {2, &State::flag_Use02, [](const State& state) { return state.Flag_Body_Clean; }},
    {3, &State::flag_Use03, [](const State& state) { return state.Flag_Body_Refresh; }},
    {4, &State::flag_Use04, [](const State& state) { return state.Flag_Body_Relax; }},
    // Coco has no job to do first.
    {5, &State::flag_Item05, [](const State& state) { return state.Flag_Condition_OK; }},
};

void openMissingPage(GameManager& game, const Companion& companion) {
  game.play(UiSound::Open);
  game.show(kPanel, companion.missingPage(), kHintButton);
  game.state.*kItemHintFlags[companion.number - 1] = true;
}

void showPicture(GameManager& game, const Companion& companion, bool second) {
  game.setShown(companion.firstPicture(), !second);
  game.setShown(companion.secondPicture(), second);
}

void showFitted(GameManager& game, const Companion& companion, int decoration) {
  game.hide(companion.loosePiece(decoration));
  game.show(companion.fittedPiece(decoration));
}

void hideIncomplete(GameManager& game, const Companion& companion) {
  game.hide(companion.firstPicture(), companion.secondPicture(), companion.incompleteLook());
}

void showDecorations(GameManager& game, const Companion& companion) {
  const bool complete = game.state.*companion.flags().complete;
  for (int decoration = 0; decoration < kDecorations; ++decoration) {
    if (game.state.*companion.flags().decorations[decoration]) {
      if (!complete) showFitted(game, companion, decoration);
    } else if (game.state.*companion.piecesFound()[decoration]) {
      game.show(companion.loosePiece(decoration));
    }
  }
  // Takes away the first picture that openPage has just shown, so this must run after showPicture.
  if (complete) {
    game.show(companion.completePicture());
    hideIncomplete(game, companion);
  }
}

void openPage(GameManager& game, const Companion& companion) {
  State& state = game.state;
  const bool isPip = companion.number == kPip;
  const bool used = state.*companion.used;
  game.play(UiSound::Open);
  game.show(kPanel, companion.page());
  game.setShown(kHintButton, !used);
  if (isPip) {
    game.setShown(kPipLockMark, !state.flag_Ans01);
    game.setShown(kPipUnusedMark, !used);
  }
  // Pip stops asking for a use hint once used; the others ask on each opening.
  if (!isPip || !used) state.*kUseHintFlags[companion.number - 1] = true;
  // Until the companion has done its job the cover stays on, and the pictures and decorations are
  // left alone.
  if (!used) {
    game.show(companion.cover());
    return;
  }
  // Pip's cover waits for a first piece as well; the others lose theirs on being used.
  if (!isPip || anySet(state, companion.piecesFound())) game.hide(companion.cover());
  showPicture(game, companion, false);
  // Matches the first picture just shown, so that the next tap turns to the second.
  state.*companion.flags().awake = false;
  showDecorations(game, companion);
}

void tapPicture(GameManager& game, const Companion& companion) {
  // With its lock still shut, Pip's picture leads to the lock panel and does not change.
  if (companion.number == kPip && !game.state.flag_Ans01) {
    openLock(game, kPipsLock);
    game.state.Flag_Ans01Open = true;
    game.state.Hint_Use01 = false;
    return;
  }
  // The picture turns at once, while the flag follows 100 ms later in _toOn or _toOff; until then
  // it still tells the old picture.
  const bool second = !(game.state.*companion.flags().awake);
  game.play(UiSound::Tap);
  showPicture(game, companion, second);
  game.after(100ms, companion.step(second ? "_toOn" : "_toOff"));
}

bool coreModuleInView(const GameManager& game, const Companion& companion) {
  return companion.number == kCoco && game.state.inMap2_8;
}

void fitDecoration(GameManager& game, const Companion& companion, int decoration) {
  game.play(UiSound::StepDone);
  showFitted(game, companion, decoration);
  // Set before the check that runs 500 ms later, which wants all three flags.
  game.state.*companion.flags().decorations[decoration] = true;
  markDecorationsToFit(game);
  if (coreModuleInView(game, companion)) game.show(kWornCoreDecorations[decoration]);
  game.after(500ms, companion.step("DecoCheck"));
}

void checkDecorations(GameManager& game, const Companion& companion) {
  // Runs after each fitted piece and goes on only when none is left to fit.
  if (!allSet(game.state, companion.flags().decorations)) return;
  game.play(UiSound::SetComplete);
  hideIncomplete(game, companion);
  game.show(companion.fanfare());
  // Set before the fanfare ends, so a page opened during those two seconds already shows the
  // complete picture.
  game.state.*companion.flags().complete = true;
  if (coreModuleInView(game, companion)) bringCoreModuleToLife(game);
  game.after(2s, companion.step("DecoComp01"));
}

void endFanfare(GameManager& game, const Companion& companion) {
  game.hide(companion.fanfare());
  game.show(companion.completePicture());
}

void comment(GameManager& game, const Companion& companion) {
  const bool pleased = companion.pleased(game.state);
  game.play(UiSound::Comment);
  game.setShown(companion.worriedComment(), !pleased);
  game.setShown(companion.pleasedComment(), pleased);
}

void registerCompanion(GameManager& game, const Companion& companion) {
  // Adapts a function of game and companion to a handler. The function and its extra arguments are
  // copied, as the handler outlives this call; the companion can be held by reference because
  // kCompanions is static.
  const auto on = [&](const std::string& name, auto run, auto... arguments) {
    game.on(name, [&game, &companion, run, arguments...] { run(game, companion, arguments...); });
  };
  const std::string barButton = numbered("PushButton_UI_Item", companion.number);
  const std::string pageButton = numbered("PushButton_CI_Item", companion.number);
  on(barButton + "OFF", openMissingPage);
  on(barButton + "ON", openPage);
  on(pageButton + "_ItemButton", tapPicture);
  game.on(companion.step("_toOn"), [&] { game.state.*companion.flags().awake = true; });
  game.on(companion.step("_toOff"), [&] { game.state.*companion.flags().awake = false; });
  for (int decoration = 0; decoration < kDecorations; ++decoration) {
    // Buttons count slots from 1, not decorations: Olly's button 3 fits decoration 0.
    on(pageButton + numbered("_Deco", companion.slot(decoration) + 1, "Button"), fitDecoration, decoration);
  }
  on(companion.step("DecoCheck"), checkDecorations);
  on(companion.step("DecoComp01"), endFanfare);
  on(pageButton + "_Cha_Comment", comment);
}

}  // namespace

void revealItem(GameManager& game, int item) {
  const Companion& companion = kCompanions[item - 1];
  UIItemIcon_Update(game);
  markDecorationsToFit(game);
  openPage(game, companion);
  game.animate(companion.firstPicture(), "Scal_150_100_6f");
}

void registerItems(GameManager& game) {
  for (const Companion& companion : kCompanions) registerCompanion(game, companion);
}

}  // namespace perigee
