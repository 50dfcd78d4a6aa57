/*
 * Presses single keys at the main menu and at the new-series question and checks both the answer
 * and the drawing. MainMenuChoice returns the index of the table entry whose key was pressed, or
 * no value for X. Neither prompt waits for Enter, and both skip keys they don't know, so stray
 * keys are queued before the deciding one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ScriptedConsole.h"
#include "shell/MainMenu.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// A menu of two digit entries and a letter entry on row 24.
constexpr MenuEntry kEntries[] = {
    {"1", {11, 17, "(1) First"}},
    {"2", {12, 17, "(2) Second"}},
    {"Tt", {24, 17, "(T) Letter"}},
};

// The program's own menu is pinned row by row with its table (tests/program);
// here, where the entries go and that the prompt is drawn last.
TEST(MainMenu, DrawsTheEntriesAtTheirPlacesAndThePromptLast) {
  ScriptedConsole c;
  c.keyboard.key("x");
  // Starts as a valid index, so the empty result must come from the X key.
  std::optional<std::size_t> choice = 0;
  ASSERT_TRUE(c.run([&](Platform& p) { choice = MainMenuChoice(p, kEntries); }));
  EXPECT_EQ(choice, std::nullopt);
  EXPECT_EQ(c.row(4), At(26, "Sextavo Program (V 2.0)"));
  EXPECT_EQ(c.row(11), At(17, "(1) First"));
  EXPECT_EQ(c.row(12), At(17, "(2) Second"));
  EXPECT_EQ(c.row(13), "");
  EXPECT_EQ(c.row(20), At(17, "(X) Exit"));
  EXPECT_EQ(c.row(24), At(17, "(T) Letter"));
  // Compared on the untrimmed row because the blanks after the colon matter. The cursor ends below
  // this row, not below the entry on row 24, which shows the prompt was drawn last.
  EXPECT_EQ(c.screen.rowText(22).substr(0, 24), "          Your Choice:  ");
  EXPECT_EQ(c.screen.row(), 23);
  EXPECT_EQ(c.screen.column(), 1);
}

TEST(MainMenu, AnEntrysKeysPickItAndEveryOtherKeyIsIgnored) {
  struct Case {
    const char* key;
    std::optional<std::size_t> choice;
  };
  for (Case k :
       {Case{"1", 0}, {"2", 1}, {"T", 2}, {"t", 2}, {"X", std::nullopt}, {"x", std::nullopt}}) {
    ScriptedConsole c;
    // "tt" is ignored although "t" picks an entry: a key must match as a whole, and an empty one
    // matches nothing.
    c.keyboard.key("0").key("3").key("a").key("tt").key(keys::functionKey(1)).key("");
    c.keyboard.key(keys::kEnter).key(k.key);
    std::optional<std::size_t> choice = 99;
    ASSERT_TRUE(c.run([&](Platform& p) { choice = MainMenuChoice(p, kEntries); })) << k.key;
    EXPECT_EQ(choice, k.choice) << k.key;
  }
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
