#include "platform/text_wrap.h"

#include <gtest/gtest.h>

namespace perigee {
namespace {

TEST(TextWrapTest, BreaksLinesByEachLanguagesRules) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"to be or not", {"to be", "or", "not"}},
      {"unbreakable it is", {"unbreakable", "it is"}},
      {"a\nb", {"a", "b"}},
      {"电源已经恢复了", {"电源已经恢", "复了"}},
      {"電源が入る。次へ", {"電源が入", "る。次へ"}},
      {"あいうえ「お」", {"あいうえ", "「お」"}},
      {"전원이 나갔어요", {"전원이", "나갔어요"}},
  };
  const auto fiveWide = [](const std::string& line) { return decodeUtf8(line).size() <= 5; };
  for (const auto& [text, lines] : cases) EXPECT_EQ(wrapText(text, fiveWide), lines);
}

}  // namespace
}  // namespace perigee
