// A full register (six stored sights) stays in reach after the program is
// started again: the message, then the table of its six sights, with the fix
// and the way back to the main menu.

#include <gtest/gtest.h>

#include <string>

#include "Program.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// Six sights of typed almanac data (menu 4), each stored: bodies of
// declination 20 N bearing from 093 round to 271 of a DR near 40 N 30 W
// (the ship running east at 10 nm a sight), at the altitudes their sextant
// readings give within a mile or two, so that any two cross into a fix.
void SixStoredSights(ScriptedKeyboard& k) {
  const char* sha[] = {"330", "354.469", "19.339", "94.208", "69.078", "48.547"};
  const char* sextant[] = {"35.30", "54.06", "68.18", "31.41", "50.32", "63.44"};
  for (int s = 0; s < 6; ++s) {
    k.key("4").key(s == 0 ? "y" : "n");
    k.line(std::to_string(100 + 10 * s));
    if (s == 0) {
      k.line("40").line("30");
    } else {
      k.line("90");  // true course
    }
    k.line(sextant[s]).line("");          // sextant reading, height of eye 8 ft
    k.line("0").line(sha[s]).line("20");  // GHA Aries, SHA, declination
    k.key("y");                           // store
    if (s < 5) k.key("x");                // table, to the menu
  }
}

struct FullRegister : ScriptedConsole {
  // The table right after the sixth sight was stored.
  std::string stored[26];
  FullRegister() {
    SixStoredSights(keyboard);
    EXPECT_FALSE(run(RunProgram));
    for (int r = 1; r <= 25; ++r) stored[r] = row(r);
  }
};

TEST(FullRegister, AfterARestartTheMessageThenTheTableOfTheSixSights) {
  FullRegister c;
  ASSERT_EQ(c.stored[4], At(26, "TABLE OF CURRENT SIGHTS"));
  ASSERT_EQ(c.stored[7], At(14, "Body Nr   197     197     197     197     197     197"));

  c.keyboard.key("5").key("n");
  EXPECT_FALSE(c.run(RunProgram));  // a new start, at the prompt
  EXPECT_EQ(c.row(5), At(20, "Is this a new Series?     (y/n):"));
  EXPECT_EQ(c.row(6), "     Register is full. Start new series.");
  EXPECT_EQ(c.row(7), "     Press return for menu?");

  c.keyboard.key("5").key("n").line("");
  EXPECT_FALSE(c.run(RunProgram));  // another start, at the table
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(c.row(7), At(14, "Body Nr   197     197     197     197     197     197"));
  EXPECT_EQ(c.row(9), At(16, "SN        1       2       3       4       5       6"));
  for (int r : {11, 13, 15}) {
    EXPECT_EQ(c.row(r), c.stored[r]) << "row " << r << ": the six stored sights";
  }
  EXPECT_EQ(c.row(15).find(" 0.0"), std::string::npos) << "no slot is empty: " << c.row(15);
}

// The last stored sight is the current one of the table: the fix takes sight
// numbers 1 to 6 (no slot 7 or 8 is ever read) and lays the lines off from
// its DR.
TEST(FullRegister, ItsTableGivesTheFixAndGoesBackToTheMainMenu) {
  FullRegister c;
  c.keyboard.key("5").key("n").line("").key("c").line("1,7");
  EXPECT_FALSE(c.run(RunProgram));  // asked again
  int refused = c.find("Select two sightnumbers  (#1,#2): 1,7");
  ASSERT_GT(refused, 0);
  EXPECT_EQ(c.row(refused + 1), At(10, "Sight numbers run from 1 to 6 in this series."));

  // The fix from the table right after the sixth sight was stored.
  ScriptedConsole sixth;
  SixStoredSights(sixth.keyboard);
  sixth.keyboard.key("c").line("6,1");
  EXPECT_FALSE(sixth.run(RunProgram));
  ASSERT_EQ(sixth.row(5).substr(0, 35), At(20, "The Latitude is "));

  c.keyboard.key("5").key("n").line("").key("c").line("6,1");
  EXPECT_FALSE(c.run(RunProgram));  // at "Return to the table?"
  EXPECT_EQ(c.row(5), sixth.row(5));
  EXPECT_EQ(c.row(6), sixth.row(6));
  EXPECT_EQ(c.row(8), At(20, "Return to the table?       (y/n):"));
  const std::string fix = c.screen.dump();
  for (const char* bad : {"%", "nan", "inf"}) EXPECT_EQ(fix.find(bad), std::string::npos) << bad;

  c.keyboard.key("5").key("n").line("").key("c").line("1,6").key("y").key("x").key("x");
  EXPECT_TRUE(c.run(RunProgram)) << "the table again, the main menu, the end of the program";
  EXPECT_EQ(c.row(4), At(26, "Sextavo Program (V 2.0)"));
}

}  // namespace
}  // namespace sextavo
