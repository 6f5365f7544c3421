#include "platform/text_wrap.h"

#include <gtest/gtest.h>

namespace perigee {
namespace {

TEST(TextWrapTest, BreaksLinesByEachLanguagesRules) {
  const std::tuple<std::string, int, std::vector<std::string>> cases[] = {
      {"unbreakable it is", 5, {"unbreakable", "it is"}},
      {"a\n\nb", 5, {"a", "", "b"}},
      {"전원이 나갔어요", 5, {"전원이", "나갔어요"}},
      {"电源已经恢复", 5, {"电源已", "经恢复"}},
      // Punctuation stays with its words.
      {"あいうえ「お」", 5, {"あいうえ", "「お」"}},
      {"あいう。", 3, {"あい", "う。"}},
      // No word is left alone, and no figure parted from its noun.
      {"one two three four", 14, {"one two", "three four"}},
      {"reach level 2 and then stop", 16, {"reach level 2", "and then stop"}},
      {"power level 2 needed", 14, {"power", "level 2 needed"}},
      // Sentences, phrases and names stay whole.
      {"Yes indeed. Tap the red box", 20, {"Yes indeed.", "Tap the red box"}},
      {"好黑，皮皮在哪里", 6, {"好黑，", "皮皮在哪里"}},
      {"右のカートリッジ", 6, {"右の", "カートリッジ"}},
  };
  const auto length = [](const std::string& line) { return static_cast<int>(decodeUtf8(line).size()); };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapText(text, width, length), lines);
}

}  // namespace
}  // namespace perigee
