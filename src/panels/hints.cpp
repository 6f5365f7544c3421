#include "panels/hints.h"

#include "ads/admob_reward.h"
#include "core/flag_families.h"

namespace perigee {
namespace {

constexpr Element kPrompt = ADCheck[0];
constexpr Element kAnswerArea = ADCheck[1];
constexpr Element kAnswerUnavailable = ADCheck[2];
constexpr Element kAnswerAvailable = ADCheck[3];

/// Things that the player can ask about. Number n has its pages at element n, under the root at `hints[0]`.
struct Family {
  Flags asked;
  /// Its hint has been shown, so its answer is on offer.
  Flags seen;
  ElementArray hints;
  ElementArray answers;
};

constexpr auto kItemSeenFlags = flagRun<5>(&State::flag_HintON_Item01);
constexpr auto kUseSeenFlags = flagRun<5>(&State::flag_HintON_Use01);
constexpr auto kLockSeenFlags = flagRun<15>(&State::flag_HintON_Ans01);
constexpr auto kCollectSeenFlags = flagRun<17>(&State::flag_HintON_Collect01);

constexpr Family kItems{kItemHintFlags, kItemSeenFlags, HintCI_Items, AnswerCI_Items};
constexpr Family kUses{kUseHintFlags, kUseSeenFlags, HintCI_Use, AnswerCI_Use};
constexpr Family kLocks{kLockHintFlags, kLockSeenFlags, HintCI_Ans, AnswerCI_Ans};
constexpr Family kCollection{kCollectHintFlags, kCollectSeenFlags, HintCI_Collect, AnswerCI_Collect};

void openPages(GameManager& game, const Family& family) {
  for (int n = 1; n <= std::ssize(family.asked); ++n) {
    if (!(game.state.*family.asked[n - 1])) continue;
    game.show(family.hints[0]);
    if (game.state.Answer_ON) {
      game.show(family.answers[n]);
      game.hide(family.hints[n]);
    } else {
      game.show(family.hints[n]);
      game.state.*family.seen[n - 1] = true;
    }
  }
}

void Display_AnswerButtonON(GameManager& game) {
  game.hide(kAnswerUnavailable);
  game.show(kAnswerAvailable);
}

void Display_AnswerButtonOFF(GameManager& game) {
  game.show(kAnswerUnavailable);
  game.hide(kAnswerAvailable);
}

/// Of several questions the last decides: the scene draws its page over the others.
void AnswerButton_DisplayCheck(GameManager& game) {
  game.show(kAnswerArea);
  for (const Family& family : {kItems, kUses, kLocks, kCollection}) {
    for (std::size_t i = 0; i < family.asked.size(); ++i) {
      if (!(game.state.*family.asked[i])) continue;
      if (game.state.*family.seen[i]) {
        Display_AnswerButtonON(game);
      } else {
        Display_AnswerButtonOFF(game);
      }
    }
  }
}

void PushButton_ADCheck_Hints(GameManager& game) {
  if (game.state.admob_ON) {
    game.play(UiSound::Offer);
    game.show(kPrompt);
  } else {
    game.state.Answer_ON = false;
    game.after(500ms, CI_HintOpen01);
  }
  game.hide(kPanelBlocker);
  game.after(100ms, AnswerButton_DisplayCheck);
}

void ADCheckYES(GameManager& game) { game.hide(kPrompt); }

/// The scene starts the advert itself. Each request says what it is for: an answer whose advert was cut short must not
/// be given away to a player who later asks for a hint.
void watchFor(GameManager& game, bool answer) {
  game.state.Answer_ON = answer;
  game.play(UiSound::Tap);
  game.after(1s, ADCheckYES);
}

void PushButton_ADCheck_Watch(GameManager& game) { watchFor(game, false); }

void PushButton_ADCheck_AnswerON(GameManager& game) { watchFor(game, true); }

void PushButton_ADCheck_AnswerOFF(GameManager& game) {
  game.play(UiSound::Refused);
  game.state.Answer_ON = false;
}

void PushButton_ADCheck_Bake(GameManager& game) {
  game.play(UiSound::Close);
  game.hide(kPrompt);
  clearAll(game.state, kCollectHintFlags);
}

void askAboutFind(GameManager& game, Flag find) {
  game.show(kPanelBlocker);
  // A find whose advert was cut short is still asked for, and its page could cover this one's.
  clearAll(game.state, kCollectHintFlags);
  game.state.*find = true;
  game.after(300ms, PushButton_ADCheck_Hints);
}

}  // namespace

void CI_HintOpen01(GameManager& game) {
  for (const Family& family : {kItems, kUses, kLocks}) openPages(game, family);
  if (game.state.Special_AlianGift) game.call("AlianGift_Get01");
  openPages(game, kCollection);
  game.admscript->rewardHint = false;
}

void registerHints(GameManager& game) {
  game.on({HANDLER(PushButton_ADCheck_Hints), HANDLER(PushButton_ADCheck_Watch), HANDLER(PushButton_ADCheck_AnswerON),
           HANDLER(PushButton_ADCheck_AnswerOFF), HANDLER(PushButton_ADCheck_Bake), HANDLER(ADCheckYES),
           HANDLER(AnswerButton_DisplayCheck), HANDLER(Display_AnswerButtonON), HANDLER(Display_AnswerButtonOFF),
           HANDLER(CI_HintOpen01)});
  for (int n = 1; n <= std::ssize(kCollectHintFlags); ++n) {
    game.on(numbered("PushButton_CI_Collect", n, "_Hint"),
            [&game, n] { askAboutFind(game, kCollectHintFlags[n - 1]); });
  }
}

}  // namespace perigee
