#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "ScriptedConsole.h"
#include "shell/LineEntry.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

TEST(LineEntry, EditsTheLineBeforeEnter) {
  ScriptedConsole c;
  c.keyboard.key("1").key("2").key("4").key(keys::kBackspace).key("3");               // 123
  // Home moves in front of 123 and the minus is inserted there without overwriting the 1. End must
  // come before the point, or ".5" would land right after the minus.
  c.keyboard.key(keys::kHome).key("-").key(keys::kEnd).key(".").key("5");             // -123.5
  // Two steps left from the end of -123.5 stand on the point, so Delete takes the point and keeps
  // both digits around it. Enter then takes the whole line, although the cursor is still on the 5.
  c.keyboard.key(keys::kLeft).key(keys::kLeft).key(keys::kDelete).key(keys::kEnter);  // -1235
  std::string line;
  c.run([&](Platform& p) { line = ReadLine(p, "Value: "); });
  EXPECT_EQ(line, "-1235");
  EXPECT_EQ(c.row(1), "Value: -1235");
  EXPECT_EQ(c.screen.row(), 2);
  EXPECT_EQ(c.screen.column(), 1);
}

TEST(LineEntry, IgnoresFunctionKeysAndArrowsUpAndDown) {
  ScriptedConsole c;
  c.keyboard.key(keys::functionKey(1)).key(keys::kUp).key(keys::kPageDown).line("7");
  double v = 0;
  c.run([&](Platform& p) { v = InputNumber(p, "n: "); });
  EXPECT_EQ(v, 7);
  EXPECT_EQ(c.row(1), "n: 7");
}

// A character that is no part of the number form is refused whatever its
// encoding: full-width and other digits, a degree or euro sign, a minus sign
// that is not the ASCII one, a byte that is not UTF-8, a Tab between digits.
// Each is kept on the line as typed (a byte that is not UTF-8 as U+FFFD),
// and the prompt is asked again, for plain numbers and for every packed form.
TEST(LineEntry, EveryCharacterOutsideTheNumberFormIsRedoneFromStart) {
  const struct {
    const char* typed;
    const char* shown;
  } typings[] = {
      {"\uFF15\uFF10", "\uFF15\uFF10"},  // full-width 50
      {"\u20AC", "\u20AC"},              // euro sign alone
      {"50\u00B0", "50\u00B0"},          // 50 degrees
      {"12.30\u20AC", "12.30\u20AC"},    // a euro sign after
      {"\u0665\u0660", "\u0665\u0660"},  // Arabic-Indic 50
      {"\u22125", "\u22125"},            // MINUS SIGN, 5
      {"5\u00A00", "5\u00A00"},          // no-break space between digits
      {"\xFF"
       "50",
       "\uFFFD"
       "50"},                          // a byte that is not UTF-8
      {"5\xC3", "5\uFFFD"},            // a sequence cut short
      {"5\t0", "5 0"},                 // Tab between digits
      {"1\U0001D7D3", "1\U0001D7D3"},  // MATHEMATICAL BOLD DIGIT FIVE
  };
  const struct {
    const char* entry;
    std::function<void(Platform&)> ask;
  } entries[] = {
      {"double", [](Platform& p) { InputNumber(p, "? "); }},
      {"whole", [](Platform& p) { InputNumber(p, "? ", NumberKind::kWhole); }},
      {"single", [](Platform& p) { InputNumber(p, "? ", NumberKind::kSingle); }},
      {"packed angle", [](Platform& p) { InputDms(p, "? ", kLargestLatitudeDegrees); }},
      {"packed time", [](Platform& p) { InputPackedTime(p, "? "); }},
      {"degrees and decimal minutes", [](Platform& p) { InputDegMin(p, "? "); }},
      {"two numbers",
       [](Platform& p) {
         InputNumbers(p, "? ", {NumberKind::kWhole, NumberKind::kDouble});
       }},
  };
  for (const auto& entry : entries) {
    for (const auto& t : typings) {
      ScriptedConsole c;
      const std::string typed =
          entry.entry == std::string("two numbers") ? std::string("1,") + t.typed : t.typed;
      c.keyboard.line(typed);
      // The prompt again, then the keys run out: nothing was taken.
      EXPECT_FALSE(c.run(entry.ask)) << entry.entry << ": " << t.typed << " was taken";
      const std::string shown =
          entry.entry == std::string("two numbers") ? std::string("1,") + t.shown : t.shown;
      EXPECT_EQ(c.row(1), "? " + shown) << entry.entry;
      EXPECT_EQ(c.row(2), "Redo from start") << entry.entry << ": " << t.typed;
      EXPECT_EQ(c.row(3), "?") << entry.entry << ": " << t.typed;
    }
  }
}

// A character outside ASCII takes one cell, as any other: a line typed
// behind a prompt of 60 columns keeps its first 19 characters (to column 79).
TEST(LineEntry, CharactersOutsideAsciiTakeOneCellEach) {
  ScriptedConsole c;
  c.keyboard.line(std::string(10, '1') + "\u00B0\u00B0" + std::string(80, '2'));
  std::string line;
  c.run([&](Platform& p) { line = ReadLine(p, std::string(60, '-')); });
  EXPECT_EQ(line, std::string(10, '1') + "\u00B0\u00B0" + std::string(7, '2'));
  EXPECT_EQ(c.row(1), std::string(60, '-') + line);
}

TEST(InputNumbers, AnswersBadLinesWithRedoFromStart) {
  ScriptedConsole c;
  // "12,5" holds two fields where one number is asked, and "abc" is no number. Both are refused
  // without an "Overflow" row.
  c.keyboard.line("12,5").line("abc").line("42");
  double v = 0;
  c.run([&](Platform& p) {
    // The prompt starts where the caller left the cursor, here column 20. Each repeat must return
    // to that column, while "Redo from start" itself begins at column 1.
    p.screen.tab(20);
    v = InputNumber(p, "Starting latitude...(+/-dd.mmss): ");
  });
  EXPECT_EQ(v, 42);
  EXPECT_EQ(c.row(1), At(20, "Starting latitude...(+/-dd.mmss): 12,5"));
  EXPECT_EQ(c.row(2), "Redo from start");
  EXPECT_EQ(c.row(3), At(20, "Starting latitude...(+/-dd.mmss): abc"));
  EXPECT_EQ(c.row(4), "Redo from start");
  EXPECT_EQ(c.row(5), At(20, "Starting latitude...(+/-dd.mmss): 42"));
}

TEST(InputNumbers, EmptyLineIsZeroForOneNumberOnly) {
  ScriptedConsole c;
  // The first empty line answers the single number. The second goes to the three-number prompt,
  // which refuses it, and "3,4,95" then fills all three values.
  c.keyboard.line("").line("").line("3,4,95");
  // Starting at -1 shows that the 0 checked below was stored by the prompt.
  double single = -1;
  std::vector<double> date;
  c.run([&](Platform& p) {
    single = InputNumber(p, "x: ");
    date = InputNumbers(p, "d: ", {NumberKind::kWhole, NumberKind::kWhole, NumberKind::kWhole});
  });
  EXPECT_EQ(single, 0);
  EXPECT_EQ(date, (std::vector<double>{3, 4, 95}));
  EXPECT_EQ(c.row(3), "Redo from start");
}

TEST(InputNumbers, WholeNumbersRoundHalfToEvenAndOverflowOutOfRange) {
  ScriptedConsole c;
  // 10.6 rounds to 11 and the tie 2.5 to the even 2. 32768 is one past the largest 16-bit value
  // and is refused, while -32768.4 rounds to -32768, which still fits. Three reads thus use up
  // four lines.
  c.keyboard.line("10.6").line("2.5").line("32768").line("-32768.4");
  std::vector<double> got;
  c.run([&](Platform& p) {
    for (int i = 0; i < 3; ++i) got.push_back(InputNumber(p, "w: ", NumberKind::kWhole));
  });
  EXPECT_EQ(got, (std::vector<double>{11, 2, -32768}));
  EXPECT_EQ(c.row(4), "Overflow");
  EXPECT_EQ(c.row(5), "Redo from start");
}

TEST(InputNumbers, PackedEntriesRefuseWhatCannotBePacked) {
  ScriptedConsole c;
  // Counted in units of the fourth decimal, 214748.3648 is 2147483648, one more than a signed
  // 32-bit number holds, and 214748.3647 is the largest that fits. The two entries between them
  // are far out of range, 1e999 even for a double.
  c.keyboard.line("214748.3648").line("-1e300").line("1e999").line("214748.3647");
  double v = 0;
  c.run([&](Platform& p) { v = InputNumber(p, "a: ", NumberKind::kPacked); });
  EXPECT_EQ(v, 214748.3647);
  // Each refusal fills three rows: the echoed entry, "Overflow" and "Redo from start". Three
  // refusals put "Overflow" on rows 2, 5 and 8.
  for (int r : {2, 5, 8}) {
    EXPECT_EQ(c.row(r), "Overflow") << r;
    EXPECT_EQ(c.row(r + 1), "Redo from start") << r;
  }
}

// Just below 214748.3648 a value can still round up out of the 32-bit packed
// intermediate: 214748.36475 and more give 2^31 units of the fourth decimal.
TEST(InputNumbers, PackedEntriesThatRoundPastTheIntermediateAreRefused) {
  ScriptedConsole c;
  // The first entry is 2147483647.648 units and rounds up to 2^31. The negative side has the same
  // limit in magnitude: -2147483647.5 units is refused and -2147483647 is taken.
  c.keyboard.line("214748.3647648").line("-214748.36475").line("-214748.3647");
  double v = 0;
  c.run([&](Platform& p) { v = InputNumber(p, "a: ", NumberKind::kPacked); });
  EXPECT_EQ(v, -214748.3647);
  for (int r : {2, 5}) {
    EXPECT_EQ(c.row(r), "Overflow") << r;
    EXPECT_EQ(c.row(r + 1), "Redo from start") << r;
  }
}

// A packed entry whose minutes or seconds reach 60 is a slip of the finger
// (40.75 would be taken as 41 deg 15 min): it is refused and asked again.
TEST(InputDms, RefusesMinutesOrSecondsOfSixtyOrMore) {
  // The digits after the point are two of minutes and two of seconds, so 12.5999 has 99 seconds.
  // 12.30599 is refused because it rounds to 12.3060 at the fourth decimal. The sign, or degrees
  // of zero, makes no difference to the check.
  const struct {
    const char* typed;
  } refused[] = {{"40.75"},    {"40.60"},  {"12.3060"}, {"12.5999"},
                 {"-33.6000"}, {"0.0060"}, {"-0.60"},   {"12.30599"}};
  for (const auto& r : refused) {
    ScriptedConsole c;
    c.keyboard.line(r.typed).line("12.5959");
    double v = 0;
    ASSERT_TRUE(c.run([&](Platform& p) {
      p.screen.tab(20);
      v = InputDms(p, "(corrected for index error): ");
    })) << r.typed;
    EXPECT_EQ(c.row(1), At(20, "(corrected for index error): ") + r.typed);
    EXPECT_EQ(c.row(2), "Redo from start") << r.typed;
    EXPECT_EQ(c.row(3), At(20, "(corrected for index error): 12.5959")) << r.typed;
    EXPECT_DOUBLE_EQ(v, 12 + 59 / 60.0 + 59 / 3600.0) << r.typed;
  }
  // 59 minutes 59 seconds and digits rounded off below 60 are taken.
  for (auto [typed, degrees] : {std::pair{"40.5959", 40 + 59 / 60.0 + 59 / 3600.0},
                                {"-12.3045", -12.5125},
                                {"12.30594", 12 + 30 / 60.0 + 59 / 3600.0},
                                {"359", 359.0}}) {
    ScriptedConsole c;
    c.keyboard.line(typed);
    double v = 0;
    ASSERT_TRUE(c.run([&](Platform& p) { v = InputDms(p, "a: "); })) << typed;
    // -12.3045 is 12 deg 30 min 45 sec, or 12 + 0.5 + 0.0125, with the minus applied to the whole
    // angle. 12.30594 rounds down to 12.3059 and so keeps its 59 seconds.
    EXPECT_NEAR(v, degrees, 1e-12) << typed;
  }
}

// A position beyond the poles or the date line is refused at the prompt; 90
// and 180 themselves are taken.
TEST(InputDms, PositionsBeyondNinetyOrOneEightyAreRefused) {
  const struct {
    double largest;
    const char *refused, *taken;
    double degrees;
  } cases[] = {
      {kLargestLatitudeDegrees, "90.0001", "90", 90},
      {kLargestLatitudeDegrees, "-91", "-90", -90},
      {kLargestLatitudeDegrees, "123", "-89.5959", -(89 + 59 / 60.0 + 59 / 3600.0)},
      {kLargestLongitudeDegrees, "180.0001", "180", 180},
      {kLargestLongitudeDegrees, "-200", "-180", -180},
      {kLargestLongitudeDegrees, "359.30", "179.30", 179.5},
  };
  for (const auto& k : cases) {
    ScriptedConsole c;
    c.keyboard.line(k.refused).line(k.taken);
    double v = 0;
    ASSERT_TRUE(c.run([&](Platform& p) {
      p.screen.tab(20);
      v = InputDms(p, "DR latitude        (+/-dd.mmss): ", k.largest);
    })) << k.refused;
    EXPECT_EQ(c.row(2), "Redo from start") << k.refused;
    EXPECT_EQ(c.row(3), At(20, std::string("DR latitude        (+/-dd.mmss): ") + k.taken));
    EXPECT_NEAR(v, k.degrees, 1e-12) << k.refused;
  }
}

// Whatever refuses a line, the prompt comes again on the next row at the
// column where it was first written, as the step placed it.
TEST(LineEntry, EveryRefusedEntryIsAskedAgainAtItsOwnColumn) {
  const struct {
    const char* what;
    std::function<void(Platform&)> ask;
    const char* prompt;
    const char* refused;
    const char* taken;
    bool overflow;
  } cases[] = {
      {"one number", [](Platform& p) { InputNumber(p, "Log reading: "); }, "Log reading: ", "12,5",
       "12.5", false},
      {"whole number", [](Platform& p) { InputNumber(p, "Barometer: ", NumberKind::kWhole); },
       "Barometer: ", "99999", "1010", true},
      {"three numbers",
       [](Platform& p) {
         InputNumbers(p,
                      "UTC date: ", {NumberKind::kWhole, NumberKind::kWhole, NumberKind::kWhole});
       },
       "UTC date: ", "3,7", "3,7,24", false},
      {"latitude", [](Platform& p) { InputDms(p, "DR latitude: ", kLargestLatitudeDegrees); },
       "DR latitude: ", "95", "45", false},
      {"time", [](Platform& p) { InputPackedTime(p, "UTC time: "); }, "UTC time: ", "24.30",
       "23.30", false},
      {"decimal minutes", [](Platform& p) { InputDegMin(p, "SHA: "); }, "SHA: ", "123.600",
       "123.599", false},
      {"text", [](Platform& p) { InputText(p, "Which Limb? "); }, "Which Limb? ", "u,l", "u",
       false},
  };
  for (const auto& k : cases) {
    for (int column : {1, 20, 24}) {
      SCOPED_TRACE(::testing::Message() << k.what << " at column " << column);
      ScriptedConsole c;
      c.keyboard.line(k.refused).line(k.taken);
      ASSERT_TRUE(c.run([&](Platform& p) {
        p.screen.locate(5, column);
        k.ask(p);
      }));
      EXPECT_EQ(c.row(5), At(column, std::string(k.prompt) + k.refused));
      const int redo = k.overflow ? 7 : 6;
      if (k.overflow) {
        EXPECT_EQ(c.row(6), "Overflow");
      }
      EXPECT_EQ(c.row(redo), "Redo from start");
      EXPECT_EQ(c.row(redo + 1), At(column, std::string(k.prompt) + k.taken));
      EXPECT_EQ(c.screen.row(), redo + 2);
    }
  }
}

TEST(InputPackedTime, RefusesWhatIsNoTimeOfDay) {
  // The hour must stay below 24 and the entry must not be negative, so -0.30 fails although its
  // hour is zero. 12.60 and 12.0060 fail on minutes and seconds.
  for (const char* refused : {"24", "24.0000", "-0.30", "-1", "12.60", "12.0060", "99.99"}) {
    ScriptedConsole c;
    c.keyboard.line(refused).line("23.5959");
    double hours = 0;
    ASSERT_TRUE(c.run([&](Platform& p) {
      hours = InputPackedTime(p, "UTC time of first sight (hh.mmss): ");
    })) << refused;
    EXPECT_EQ(c.row(2), "Redo from start") << refused;
    EXPECT_NEAR(hours, 23 + 59 / 60.0 + 59 / 3600.0, 1e-12) << refused;
  }
  ScriptedConsole midnight;
  midnight.keyboard.line("0");
  double hours = -1;
  ASSERT_TRUE(midnight.run([&](Platform& p) { hours = InputPackedTime(p, "t: "); }));
  EXPECT_EQ(hours, 0);
}

// Decimal minutes are typed without their point: 123.600 would be 60.0 min.
TEST(InputDegMin, RefusesMinutesOfSixtyOrMore) {
  // Two digits of minutes follow the point, then their decimals: 123.75 means 75 minutes and
  // -5.605 means 60.5.
  for (const char* refused : {"123.600", "123.75", "-5.605", "0.9999"}) {
    ScriptedConsole c;
    c.keyboard.line(refused).line("123.599");
    double v = 0;
    ASSERT_TRUE(c.run([&](Platform& p) {
      v = InputDegMin(p, "SHA of the Body        (ddd.mm): ");
    })) << refused;
    EXPECT_EQ(c.row(2), "Redo from start") << refused;
    // 123.599 is 123 deg 59.9 min, the largest minutes that can be typed with one decimal.
    EXPECT_NEAR(v, 123 + 59.9 / 60, 1e-9) << refused;
  }
}

TEST(InputText, TakesTheLineWithoutBlanksAround) {
  ScriptedConsole c;
  // The comma in "u,l" makes two fields, so the second question refuses it. The empty line after
  // it is a valid answer and gives an empty text.
  c.keyboard.line(" u ").line("u,l").line("");
  std::string first, second;
  c.run([&](Platform& p) {
    first = InputText(p, "Which Limb?      (u/l): ");
    second = InputText(p, "Which Limb?      (u/l): ");
  });
  EXPECT_EQ(first, "u");
  EXPECT_EQ(second, "");
  EXPECT_EQ(c.row(3), "Redo from start");
}

}  // namespace
}  // namespace sextavo
