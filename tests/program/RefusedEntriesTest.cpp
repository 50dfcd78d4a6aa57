// Every refused entry is asked again at its own place: a prompt that a step
// wrote at column 20 comes back at column 20 on the next row but one, after
// "Redo from start" (and "Overflow" first for a value too large), in every
// activity that has a range guard or a check of its own.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Program.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// One row of the table: the keys that lead to a prompt, an answer it refuses and one it takes. The
// same checks run for every row, so a new prompt needs only a new entry.
struct RefusedEntry {
  const char* what;
  // Only queues keys; the program runs once, after the refused and the taken answer have been
  // queued behind them.
  std::function<void(ScriptedKeyboard&)> before;  // from the main menu to the prompt
  std::string prompt;
  int column;
  const char* refused;
  const char* taken;
  // True where an "Overflow" row comes before "Redo from start", which moves the repeated prompt
  // down by one.
  bool overflow;
};

TEST(RefusedEntries, AreAskedAgainAtTheirOwnColumn) {
  const RefusedEntry cases[] = {
      {"great circle, starting latitude", [](ScriptedKeyboard& k) { k.key("1"); },
       "Starting latitude...(+/-dd.mmss): ", 20, "95", "40", false},
      {"rhumbline, destination longitude",
       [](ScriptedKeyboard& k) { k.key("2").line("40").line("30").line("41"); },
       "Destination long...(+/-ddd.mmss): ", 20, "190", "-10", false},
      {"dead reckoning, distance", [](ScriptedKeyboard& k) { k.key("3").line("40").line("30"); },
       "Distance travelled..........(nm): ", 20, "12,5", "12.5", false},
      {"sight, typed date", [](ScriptedKeyboard& k) { k.key("5").key("y").key("n"); },
       "UTC date             (mm,dd,yy): ", 20, "3,7", "3,7,2024", false},
      {"sight, DR latitude",
       [](ScriptedKeyboard& k) { k.key("5").key("y").key("y").line("12").line("100"); },
       "DR latitude        (+/-dd.mmss): ", 20, "95", "40", false},
      {"sight, temperature",
       [](ScriptedKeyboard& k) {
         k.key("5").key("y").key("y").line("12").line("100").line("40").line("30").line("10");
       },
       "Temperature 10 Deg C ?..........:", 20, "99999", "12", true},
      {"external almanac, GHA Aries",
       [](ScriptedKeyboard& k) {
         // Log, DR latitude and longitude, sextant reading, then an empty line for the height of
         // eye. In the ddd.mm entry that follows, 123.600 would be 60.0 minutes and is refused,
         // while 123.599 is 59.9 and passes.
         k.key("4").key("y").line("100").line("40").line("30").line("35").line("");
       },
       "GHA Aries              (ddd.mm): ", 20, "123.600", "123.599", false},
      {"noon sights, equal altitude time",
       [](ScriptedKeyboard& k) {
         k.key("6").key("y").key("2").line("100").line("40").line("10").key("y");
       },
       "UTC time of first sight (hh.mmss): ", 20, "24.30", "11.30", false},
      {"star identification, DR longitude",
       [](ScriptedKeyboard& k) { k.key("7").key("y").line("19").line("40"); },
       "DR longitude       (+/-dd.mmss): ", 20, "-181", "30", false},
      {"star list, DR latitude", [](ScriptedKeyboard& k) { k.key("8").key("y").line("19"); },
       "DR latitude        (+/-dd.mmss): ", 20, "-90.30", "-33.30", false},
      {"events, DR latitude", [](ScriptedKeyboard& k) { k.key("9").key("y").line("12"); },
       "DR latitude        (+/-dd.mmss): ", 20, "91", "50", false},
  };
  for (const RefusedEntry& k : cases) {
    SCOPED_TRACE(k.what);
    // A new console for each case keeps the keys and screen rows of one case out of the next.
    ScriptedConsole c;
    k.before(c.keyboard);
    c.keyboard.line(k.refused).line(k.taken);
    ASSERT_FALSE(c.run(RunProgram)) << "waits at the next prompt";
    // The refused text is part of the search because the prompt appears twice. For the date, "3,7"
    // also begins the accepted "3,7,2024", so the exact comparison below makes sure that the upper
    // row was found.
    const int row = c.find(k.prompt + k.refused);
    ASSERT_GT(row, 0) << c.screen.dump();
    EXPECT_EQ(c.row(row), At(k.column, k.prompt + k.refused));
    // With the refused entry on row 10, "Redo from start" is expected on row 11 and the prompt
    // again on 12; after an overflow, on 12 and 13.
    const int redo = k.overflow ? row + 2 : row + 1;
    if (k.overflow) {
      EXPECT_EQ(c.row(row + 1), "Overflow");
    }
    EXPECT_EQ(c.row(redo), "Redo from start");
    std::string again = At(k.column, k.prompt + k.taken);
    again.erase(again.find_last_not_of(' ') + 1);
    EXPECT_EQ(c.row(redo + 1), again);
  }
}

}  // namespace
}  // namespace sextavo
