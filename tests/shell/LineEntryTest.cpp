#include <gtest/gtest.h>

#include "ScriptedConsole.h"
#include "shell/LineEntry.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

TEST(LineEntry, EditsTheLineBeforeEnter) {
  ScriptedConsole c;
  c.keyboard.key("1").key("2").key("4").key(keys::kBackspace).key("3");               // 123
  c.keyboard.key(keys::kHome).key("-").key(keys::kEnd).key(".").key("5");             // -123.5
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

TEST(InputNumbers, AnswersBadLinesWithRedoFromStart) {
  ScriptedConsole c;
  c.keyboard.line("12,5").line("abc").line("42");
  double v = 0;
  c.run([&](Platform& p) {
    p.screen.tab(20);
    v = InputNumber(p, "Starting latitude...(+/-dd.mmss): ");
  });
  EXPECT_EQ(v, 42);
  EXPECT_EQ(c.row(1), At(20, "Starting latitude...(+/-dd.mmss): 12,5"));
  EXPECT_EQ(c.row(2), "Redo from start");
  EXPECT_EQ(c.row(3), "Starting latitude...(+/-dd.mmss): abc");
  EXPECT_EQ(c.row(4), "Redo from start");
  EXPECT_EQ(c.row(5), "Starting latitude...(+/-dd.mmss): 42");
}

TEST(InputNumbers, EmptyLineIsZeroForOneNumberOnly) {
  ScriptedConsole c;
  c.keyboard.line("").line("").line("3,4,95");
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
  c.keyboard.line("214748.3648").line("-1e300").line("1e999").line("214748.3647");
  double v = 0;
  c.run([&](Platform& p) { v = InputNumber(p, "a: ", NumberKind::kPacked); });
  EXPECT_EQ(v, 214748.3647);
  for (int r : {2, 5, 8}) {
    EXPECT_EQ(c.row(r), "Overflow") << r;
    EXPECT_EQ(c.row(r + 1), "Redo from start") << r;
  }
}

TEST(InputText, TakesTheLineWithoutBlanksAround) {
  ScriptedConsole c;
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
