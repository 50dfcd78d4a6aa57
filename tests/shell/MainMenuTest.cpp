#include <gtest/gtest.h>

#include "ScriptedConsole.h"
#include "shell/MainMenu.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

TEST(MainMenu, DrawsEveryLineAtItsPlace) {
  ScriptedConsole c;
  c.keyboard.key("x");
  std::int16_t choice = -1;
  ASSERT_TRUE(c.run([&](Platform& p) { choice = MainMenuChoice(p); }));
  EXPECT_EQ(choice, 0);
  const std::pair<int, std::string> rows[] = {
      {4, At(26, "Sextavo Program (V 2.0)")},
      {5, ""},
      {6, At(38, "by")},
      {7, ""},
      {9, ""},
      {10, ""},
      {11, At(17, "(1) Great Circle Sailing")},
      {12, At(17, "(2) Rhumbline Sailing")},
      {13, At(17, "(3) Dead Reckoning")},
      {14, At(17, "(4) Sight Reduction using ext. Almanac")},
      {15, At(17, "(5) Sun, Moon and Star Reduction")},
      {16, At(17, "(6) Noon Sights")},
      {17, At(17, "(7) Star Identification")},
      {18, At(17, "(8) List Location of Stars")},
      {19, At(17, "(9) Sun Azimuth, Rise & Set Events")},
      {20, At(17, "(X) Exit")},
      {21, ""},
      {22, "          Your Choice:"},
  };
  for (const auto& [r, text] : rows) EXPECT_EQ(c.row(r), text) << "row " << r;
  EXPECT_EQ(c.screen.rowText(22).substr(0, 24), "          Your Choice:  ");
  EXPECT_EQ(c.screen.row(), 23);
  EXPECT_EQ(c.screen.column(), 1);
}

TEST(MainMenu, IgnoresEverythingButADigitOneToNineOrX) {
  ScriptedConsole c;
  c.keyboard.key("0").key("a").key(keys::functionKey(1)).key("").key(keys::kEnter).key("7");
  std::int16_t choice = -1;
  ASSERT_TRUE(c.run([&](Platform& p) { choice = MainMenuChoice(p); }));
  EXPECT_EQ(choice, 7);
  ScriptedConsole upper;
  upper.keyboard.key("X");
  ASSERT_TRUE(upper.run([&](Platform& p) { choice = MainMenuChoice(p); }));
  EXPECT_EQ(choice, 0);
}

TEST(SeriesQuestion, TakesBothCasesAndIgnoresOtherKeys) {
  for (auto [key, expected] : {std::pair{"y", true}, {"Y", true}, {"n", false}, {"N", false}}) {
    ScriptedConsole c;
    c.keyboard.key(keys::kEnter).key("q").key(key);
    bool answer = !expected;
    ASSERT_TRUE(c.run([&](Platform& p) { answer = AskNewSeries(p); }));
    EXPECT_EQ(answer, expected) << key;
    EXPECT_EQ(c.row(5), At(20, "Is this a new Series?     (y/n):"));
  }
}

}  // namespace
}  // namespace sextavo
