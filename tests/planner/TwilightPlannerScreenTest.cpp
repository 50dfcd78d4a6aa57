// The twilight star planner as a navigator uses it, through the scripted
// console: "t" at the main menu, the date, the DR, morning or evening; the
// moments, the best sets and the list by azimuth, paged; no list where
// there is no twilight with stars; "P" prints, "X" goes back to the menu.
// The sky ("V") is tested in SkyViewTest.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlannerTestSupport.h"
#include "Program.h"
#include "TestFiles.h"
#include "planner/PlannerText.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::PlannerConsole;
using testing::ScriptedConsole;

const char* kHelp = "   Use PgUp/PgDn to scroll, <V> for the sky, <P> for hardcopy, <X> to exit.";

// The list's row of a candidate, as on the screen and on paper.
std::string Row(const char* bn, const char* name, const char* magnitude, const char* altitude,
                const char* azimuth, const char* best = "") {
  std::string row = At(4, bn);
  row.resize(8, ' ');
  row += name;
  row.resize(30, ' ');
  row += magnitude;
  row.resize(39, ' ');
  row += altitude;
  row.resize(50, ' ');
  row += azimuth;
  row.resize(58, ' ');
  row += best;
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// A row of the moments: the label, then the clocks under "UTC", "LMT" and
// the zone time.
std::string MomentRow(const std::string& label, const std::string& utc, const std::string& lmt,
                      const std::string& zone) {
  return testing::Placed({{3, label}, {37, utc}, {53, lmt}, {69, zone}});
}

// The rows above the list for tonight's evening in the western Channel
// (with ownSetRows, the rows of the own set not yet chosen).
void ExpectChannelEveningHead(const ScriptedConsole& c, bool ownSetRows = true) {
  EXPECT_EQ(c.row(1), At(30, "TWILIGHT STAR PLANNER"));
  EXPECT_EQ(c.row(2), "");
  EXPECT_EQ(c.row(3),
            "  Evening twilight, local date 12/25/2026          DR 50 30.0 N    4 00.0 W");
  // 4 W: local mean time 16 minutes behind UTC; the zone 0, whose time is
  // UTC.
  EXPECT_EQ(c.row(4), MomentRow("", "UTC", "LMT", "ZT 0"));
  EXPECT_EQ(c.row(5), MomentRow("Sight time (Sun at -9 deg):", "17:17", "17:01", "17:17"));
  EXPECT_EQ(c.row(6), MomentRow("Window opens (Sun -6 deg):", "16:55", "16:39", "16:55"));
  EXPECT_EQ(c.row(7), MomentRow("Window closes (Sun -12 deg):", "17:37", "17:21", "17:37"));
  // The best sets and their figures, as python3-ephem's search by the same
  // rules finds them (tools/ephem_planner.py), with numpy's ellipses of its
  // azimuths.
  EXPECT_EQ(c.row(8),
            "  95 % ellipses, 1' lines:  a common error allowed     independent errors only");
  EXPECT_EQ(c.row(9), "  Best three: 89 DUBHE  15 HAMAL  171 ALTAIR");
  EXPECT_EQ(c.row(10),
            "    Zn spread 229 deg       2.1 x 1.9 nm, axis 170     2.1 x 1.9 nm, axis 169");
  EXPECT_EQ(c.row(11), "  Best four:  40 ELNATH  195 SATURN  171 ALTAIR  104 ALIOTH");
  EXPECT_EQ(c.row(12),
            "    Zn spread 258 deg       1.8 x 1.7 nm, axis 115     1.8 x 1.7 nm, axis 116");
  if (ownSetRows) {
    EXPECT_EQ(c.row(13), "  Own set:    press <O> to type three or four body numbers of the list.");
    EXPECT_EQ(c.row(14), "");
  }
  EXPECT_EQ(c.row(15), "    BN  Body                  Mag.   Altitude  Azimuth   Best");
  EXPECT_EQ(c.row(25), kHelp);
}

TEST(PlannerScreen, HeaderDateDrAndTheTwilightAskedAsSingleKeys) {
  ScriptedConsole c(DateOfNumbers(2026, 12, 25));
  // A date the calendar does not have is asked again; keys other than m
  // and e are passed over at the last question.
  c.keyboard.key("t").key("n").line("2,30,2026").line("6,21,2026").line("65").line("20");
  c.keyboard.line("").key("x").key("q").key("1");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3), At(30, "TWILIGHT STAR PLANNER"));
  EXPECT_EQ(c.row(5), At(8, "Note: Enter negative Latitudes for South Latitudes"));
  EXPECT_EQ(c.row(10), At(20, "The present date is 12/25/2026"));
  EXPECT_EQ(c.row(11), At(20, "Is this the date to use?  (y/n):"));
  EXPECT_EQ(c.row(13), At(20, "Local date           (mm,dd,yy): 2,30,2026"));
  EXPECT_EQ(c.row(14), "     There is no such date.");
  EXPECT_EQ(c.row(15), At(20, "Local date           (mm,dd,yy): 6,21,2026"));
  EXPECT_EQ(c.row(16), At(20, "The date used is  6/21/2026"));
  EXPECT_EQ(c.row(17), At(20, "DR latitude        (+/-dd.mmss): 65"));
  EXPECT_EQ(c.row(18), At(20, "DR longitude       (+/-dd.mmss): 20"));
  // 20 W is zone +1.
  EXPECT_EQ(c.row(19), At(20, "Zone description    (Enter: +1):"));
  EXPECT_EQ(c.screen.rowText(20),
            At(20, "Morning or evening twilight?   (m/e): ") + std::string(80 - 57, ' '));
  // The key is awaited on the next row, as at the date's question.
  EXPECT_EQ(c.screen.row(), 21);
  EXPECT_EQ(c.screen.column(), 1);
  // Both cases of each key answer.
  for (const char* key : {"M", "E"}) {
    ScriptedConsole upper(DateOfNumbers(2026, 12, 25));
    upper.keyboard.key("T").key("y").line("50.30").line("4").line("").key(key);
    EXPECT_FALSE(upper.run(RunProgram));
    EXPECT_EQ(upper.row(1), At(30, "TWILIGHT STAR PLANNER")) << key;
    EXPECT_EQ(upper.row(3).substr(2, 7), key[0] == 'M' ? "Morning" : "Evening");
  }
}

TEST(PlannerScreen, TonightsEveningInTheChannel) {
  PlannerConsole c;
  EXPECT_FALSE(c.run(RunProgram));
  ExpectChannelEveningHead(c);
  EXPECT_EQ(c.row(16), Row(" 17", "ALP UMI  POLARIS", "+2.0", "50.8", "  1"));
  EXPECT_EQ(c.row(17), Row(" 89", "ALP UMA  DUBHE", "+1.8", "22.1", "  2", "3"));
  EXPECT_EQ(c.row(22), Row(" 40", "BET TAU  ELNATH", "+1.6", "20.1", " 69", "  4"));
  EXPECT_NE(c.row(23), "");
  EXPECT_EQ(c.row(24), "");
  EXPECT_EQ(c.screen.viewportTop(), 16);
  EXPECT_EQ(c.screen.viewportBottom(), 24);
}

TEST(PlannerScreen, TheListScrollsWithPgDnAndPgUpAndStopsAtItsEnds) {
  PlannerConsole c;
  // Eight rows a page: the second page holds the 9th to the 16th.
  c.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(17), Row(" 14", "GAM1AND  ALMAAK", "+2.3", "60.4", " 89"));
  EXPECT_EQ(c.row(18), Row(" 15", "ALP ARI  HAMAL", "+2.0", "47.5", "113", "3"));
  EXPECT_EQ(c.row(21), Row("195", "SATURN", "+0.7", "37.9", "156", "  4"));
  ExpectChannelEveningHead(c);
  PlannerConsole third;
  third.keyboard.key(keys::kPageDown).key(keys::kPageDown);
  EXPECT_FALSE(third.run(RunProgram));
  EXPECT_EQ(third.row(18), Row("171", "ALP AQL  ALTAIR", "+0.8", "30.8", "244", "3 4"));
  EXPECT_EQ(third.row(19), Row("177", "EPS CYG", "+2.5", "58.2", "253"));
  EXPECT_EQ(third.row(20), Row("173", "GAM CYG", "+2.2", "58.3", "268"));

  // The last page; PgDn past it changes nothing.
  PlannerConsole last;
  last.keyboard.key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageDown);
  EXPECT_FALSE(last.run(RunProgram));
  EXPECT_EQ(last.row(19), Row("104", "EPS UMA  ALIOTH", "+1.8", "18.2", "346", "  4"));
  EXPECT_EQ(last.row(20), "");
  PlannerConsole past;
  past.keyboard.key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageDown);
  past.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(past.run(RunProgram));
  EXPECT_EQ(past.screen.dump(), last.screen.dump());
  // PgUp on the first page changes nothing, and three PgUp from the last
  // page are the first page again.
  PlannerConsole first;
  first.keyboard.key(keys::kPageUp);
  EXPECT_FALSE(first.run(RunProgram));
  PlannerConsole back;
  back.keyboard.key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageDown);
  back.keyboard.key(keys::kPageDown);
  back.keyboard.key(keys::kPageUp).key(keys::kPageUp).key(keys::kPageUp);
  EXPECT_FALSE(back.run(RunProgram));
  EXPECT_EQ(back.screen.dump(), first.screen.dump());
  ExpectChannelEveningHead(first);
}

// "O": the navigator's own set, typed as body numbers of the list, gets the
// figures the best sets have (numpy, of python3-ephem's azimuths of Polaris,
// Capella, Aldebaran and Saturn: the set spans 155 degrees, and allowing for
// a common error its ellipse is twice as long). What is not a set is said
// under "Own set:" and asked again; an empty line leaves the set as it was.
TEST(PlannerScreen, OTakesTheNavigatorsOwnSetAndShowsItsFigures) {
  PlannerConsole c;
  c.keyboard.key("O");
  const std::string prompt = "   Own set, 3 or 4 body numbers (as 59,85,163): ";
  const struct {
    const char* typed;
    const char* problem;
  } refused[] = {
      {"38,17", "    Type three or four body numbers of the list, commas between."},
      {"38,17,x", "    Type three or four body numbers of the list, commas between."},
      {"38,17,29,195,1", "    Type three or four body numbers of the list, commas between."},
      {"38,17,999", "    Body 999 is not in the list at the sight time."},
      {"38,17,38", "    Body 38 is typed twice."},
  };
  for (const auto& r : refused) {
    PlannerConsole one;
    one.keyboard.key("o").line(r.typed);
    EXPECT_FALSE(one.run(RunProgram));
    EXPECT_EQ(one.row(13),
              "  Own set:    press <O> to type three or four body numbers of the list.")
        << r.typed;
    EXPECT_EQ(one.row(14), r.problem) << r.typed;
    EXPECT_EQ(one.row(25), prompt.substr(0, prompt.size() - 1)) << "asked again";
  }
  c.keyboard.line("38, 17,29,195");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(13), "  Own set:    17 POLARIS  38 CAPELLA  29 ALDEBARAN  195 SATURN");
  EXPECT_EQ(c.row(14),
            "    Zn spread 155 deg       3.3 x 1.7 nm, axis 081     1.8 x 1.6 nm, axis 114");
  EXPECT_EQ(c.row(25), kHelp);
  ExpectChannelEveningHead(c, false);

  // An empty line: the set as it was; printed with the plan.
  PlannerConsole printed;
  printed.keyboard.key("O").line("38,17,29,195").key("o").line("").key("p");
  EXPECT_FALSE(printed.run(RunProgram));
  EXPECT_EQ(printed.row(13), c.row(13));
  ASSERT_EQ(printed.printer.jobs().size(), 1u);
  const std::vector<std::string> lines = testing::TextLines(printed.printer.jobs()[0]);
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[12], c.row(13));
  EXPECT_EQ(lines[13], c.row(14));
}

// At 58 N at midsummer the Sun goes down past -6 but not to -9: the plan
// is made for its lowest, the lower transit, as python3-ephem finds it
// (tools/make_planner_reference.py: 22:41:55 UTC, -8.57 deg), the window
// from -6 (21:03 UTC) to it.
TEST(PlannerScreen, WhereTheSunNeverReachesMinusNineThePlanIsForItsLowest) {
  ScriptedConsole c(DateOfNumbers(2026, 12, 25));
  c.keyboard.key("t").key("n").line("6,21,2026").line("58").line("-20").line("").key("e");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3),
            "  Evening twilight, local date  6/21/2026          DR 58 00.0 N   20 00.0 E");
  // 20 E: local mean time 1 h 20 min ahead of UTC, past midnight: on the
  // next date; zone -1.
  EXPECT_EQ(c.row(4), MomentRow("", "UTC", "LMT", "ZT -1"));
  EXPECT_EQ(c.row(5),
            MomentRow("Sight time (Sun lowest -8.6 deg):", "22:42", "00:02 +1 day", "23:42"));
  EXPECT_EQ(c.row(6), MomentRow("Window opens (Sun -6 deg):", "21:03", "22:23", "22:03"));
  EXPECT_EQ(c.row(7), MomentRow("Window closes (Sun lowest):", "22:42", "00:02 +1 day", "23:42"));
  EXPECT_EQ(c.row(9).substr(0, 13), "  Best three:");
  EXPECT_EQ(c.row(15), "    BN  Body                  Mag.   Altitude  Azimuth   Best");
  EXPECT_NE(c.row(16), "");
  EXPECT_EQ(c.row(25), kHelp);
}

TEST(PlannerScreen, TheMorningRunsFromMinusTwelveToMinusSixAndTheMoonShowsItsPart) {
  PlannerConsole c("50.30", "4", "m");
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3),
            "  Morning twilight, local date 12/25/2026          DR 50 30.0 N    4 00.0 W");
  EXPECT_EQ(c.row(5), MomentRow("Sight time (Sun at -9 deg):", "07:15", "06:59", "07:15"));
  EXPECT_EQ(c.row(6), MomentRow("Window opens (Sun -12 deg):", "06:55", "06:39", "06:55"));
  EXPECT_EQ(c.row(7), MomentRow("Window closes (Sun -6 deg):", "07:37", "07:21", "07:37"));
  EXPECT_EQ(c.row(9), "  Best three: 127 ALPHECCA  194 JUPITER  17 POLARIS");
  // The Moon's row, on paper as on its page.
  ASSERT_EQ(c.printer.jobs().size(), 1u);
  const std::string& paper = c.printer.jobs()[0];
  const std::size_t moon = paper.find(Row("196", "MOON", "", "", ""));
  ASSERT_NE(moon, std::string::npos);
  EXPECT_EQ(paper.substr(moon + 30, 4), " 97%");
}

// Where there is no time of star sights: the line that says why, no list,
// no sky and no printout; "X" goes back to the main menu.
TEST(PlannerScreen, MidsummerAt65NorthAndThePolarNightSaySoAndShowNoList) {
  const struct {
    const char* latitude;
    const char* longitude;
    const char* date;
    const char* row3;
    const char* row4;
  } cases[] = {
      {"65", "20", "6,21,2026",
       "  Evening twilight, local date  6/21/2026          DR 65 00.0 N   20 00.0 W",
       "  No twilight with stars this day: the Sun stays above -9 deg all night."},
      {"78", "-15", "12,21,2026",
       "  Evening twilight, local date 12/21/2026          DR 78 00.0 N   15 00.0 E",
       "  No twilight with stars this day: the Sun stays below -9 deg all day."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.latitude);
    ScriptedConsole c(DateOfNumbers(2026, 12, 25));
    c.keyboard.key("t").key("n").line(k.date).line(k.latitude).line(k.longitude).line("");
    c.keyboard.key("e");
    c.keyboard.key("v").key("p").key(keys::kPageDown);
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(1), At(30, "TWILIGHT STAR PLANNER"));
    EXPECT_EQ(c.row(3), k.row3);
    EXPECT_EQ(c.row(4), k.row4);
    for (int r = 5; r <= 24; ++r) EXPECT_EQ(c.row(r), "") << r;
    EXPECT_EQ(c.row(25), "   Press <X> to exit.");
    EXPECT_TRUE(c.canvas.entered().empty());
    EXPECT_TRUE(c.printer.jobs().empty());
    c.keyboard.key("x").key("x");
    EXPECT_TRUE(c.run(RunProgram));
  }
  ScriptedConsole menu(DateOfNumbers(2026, 12, 25));
  menu.keyboard.key("t").key("n").line("6,21,2026").line("65").line("20").line("");
  menu.keyboard.key("m").key("X");
  EXPECT_FALSE(menu.run(RunProgram));
  EXPECT_EQ(menu.row(24).substr(0, 36), At(17, "(T) Twilight Planner"));
  EXPECT_EQ(menu.row(22), "          Your Choice:");
}

// A year without the planet file of Jupiter and Saturn: the almanac's line
// under the title, and the list without them.
TEST(PlannerScreen, AYearWithoutPlanetDataSaysSoUnderTheTitle) {
  ScriptedConsole c(DateOfNumbers(2026, 12, 25));
  c.keyboard.key("t").key("n").line("12,25,2250").line("50.30").line("4").line("");
  c.keyboard.key("e").key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(2),
            "  Jupiter and Saturn are not available for 2250: no planet file yr-2250.dat");
  EXPECT_EQ(c.row(3).substr(0, 41), "  Evening twilight, local date 12/25/2250");
  ASSERT_EQ(c.printer.jobs().size(), 1u);
  EXPECT_EQ(c.printer.jobs()[0].find("JUPITER"), std::string::npos);
  EXPECT_EQ(c.printer.jobs()[0].find("SATURN"), std::string::npos);
  EXPECT_NE(c.printer.jobs()[0].find("CAPELLA"), std::string::npos);
}

// A damaged planet file's long report is said in short on that row, whole.
TEST(PlannerScreen, ADamagedPlanetFileIsSaidInShortUnderTheTitle) {
  PlannerConsole c;
  testing::WriteFile(c.directory.path() / "yr-2025.dat", "");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(2),
            "  Jupiter and Saturn are not available for 2026: yr-2025.dat cannot be used");
  EXPECT_EQ(c.row(3).substr(0, 41), "  Evening twilight, local date 12/25/2026");
}

TEST(PlannerScreen, XGoesBackToTheMainMenu) {
  for (const char* key : {"x", "X"}) {
    PlannerConsole c;
    c.keyboard.key(keys::kPageDown).key(key);
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(4), At(26, "Sextavo Program (V 2.0)")) << key;
    EXPECT_EQ(c.row(24).substr(0, 36), At(17, "(T) Twilight Planner"));
    EXPECT_EQ(c.screen.viewportTop(), 1);
  }
}

// "P": the heading, the moments, the best sets and every row of the list
// on paper, one printout; the screen stays as it was but for the help row,
// which tells where the plan went.
TEST(PlannerScreen, PPrintsThePlanAndTheHelpRowSaysWhereItWent) {
  PlannerConsole c;
  EXPECT_FALSE(c.run(RunProgram));
  PlannerConsole printed;
  printed.keyboard.key("P");
  EXPECT_FALSE(printed.run(RunProgram));
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(printed.row(r), c.row(r)) << r;
  EXPECT_EQ(printed.row(25), "   The plan was sent to lpt1.");
  ASSERT_EQ(printed.printer.jobs().size(), 1u);
  const std::vector<std::string> lines = testing::TextLines(printed.printer.jobs()[0]);
  ASSERT_EQ(lines.size(), 15u + 28u + 1u);
  EXPECT_EQ(lines[0], At(30, "TWILIGHT STAR PLANNER"));
  EXPECT_EQ(lines[1], "");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(lines[2 + k], c.row(3 + k));
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], c.row(15));
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], Row(" 17", "ALP UMI  POLARIS", "+2.0", "50.8", "  1"));
  EXPECT_EQ(lines[15 + 13], Row("195", "SATURN", "+0.7", "37.9", "156", "  4"));
  EXPECT_EQ(lines[15 + 27], Row("104", "EPS UMA  ALIOTH", "+1.8", "18.2", "346", "  4"));
  EXPECT_EQ(lines[43], "\f");
  EXPECT_TRUE(printed.printer.misuses().empty());
}

// A printer that fails: the star list's screen of what to check; "R" goes
// back to the plan as it was, any other key ends the program with the
// register untouched.
TEST(PlannerScreen, APrinterThatFailsGetsTheStarListsScreenAndRecovery) {
  PlannerConsole c;
  EXPECT_FALSE(c.run(RunProgram));
  const std::string plan = c.screen.dump();

  PlannerConsole ready;
  ready.printer.failOn(PrinterOperation::kWriteLine, printer_code::kOutOfPaper, 3);
  ready.keyboard.key("p");
  EXPECT_FALSE(ready.run(RunProgram));
  EXPECT_EQ(ready.row(4), At(25, "PLEASE CHECK YOUR PRINTER"));
  EXPECT_EQ(ready.row(5), At(32, "for paper"));
  EXPECT_EQ(ready.row(7), At(27, "Press <R> when ready"));
  EXPECT_TRUE(ready.printer.jobs().empty());
  EXPECT_FALSE(ready.printer.isOpen());

  PlannerConsole again;
  again.printer.failOn(PrinterOperation::kOpen, printer_code::kDeviceTimeout, 0);
  again.keyboard.key("p").key("R");
  EXPECT_FALSE(again.run(RunProgram));
  EXPECT_EQ(again.screen.dump(), plan);
  PlannerConsole quit;
  quit.printer.failOn(PrinterOperation::kOpen, printer_code::kDeviceFault, 0);
  quit.keyboard.key("p").key("q");
  EXPECT_TRUE(quit.run(RunProgram)) << "the program has ended";
  EXPECT_EQ(quit.row(4), At(28, "An ERROR occurred."));
}

TEST(PlannerText, AMagnitudeThatShowsAsZeroHasNoSign) {
  EXPECT_EQ(MagnitudeText(0.03), " 0.0");  // Vega
  EXPECT_EQ(MagnitudeText(-0.04), " 0.0");
  EXPECT_EQ(MagnitudeText(0.0), " 0.0");
  EXPECT_EQ(MagnitudeText(0.05), "+0.1");
  EXPECT_EQ(MagnitudeText(-0.05), "-0.1");
  EXPECT_EQ(MagnitudeText(-1.46), "-1.5");  // Sirius
  EXPECT_EQ(MagnitudeText(2.02), "+2.0");   // Polaris
}

TEST(PlannerText, ClocksRoundToTheMinuteAndSayWhenTheyFallOnAnotherDate) {
  const TwilightPlanRequest r{DateOfNumbers(2026, 12, 31), 50, 4, Twilight::kEvening};
  const double midnight = 2461405.5;  // 31 December 2026, 0h UT
  EXPECT_EQ(ClockText(midnight + 17.5 / 24, 0), "17:30");
  EXPECT_EQ(ClockText(midnight + (23 + 59.6 / 60) / 24, 0), "00:00");
  EXPECT_EQ(MomentClockText(r, midnight + 17.5 / 24, 0), "17:30");
  EXPECT_EQ(MomentClockText(r, midnight + (23 + 59.6 / 60) / 24, 0), "00:00 +1 day");
  EXPECT_EQ(ClockText(midnight + 0.2 / 24, -4.0 / 15), "23:56");
  EXPECT_EQ(MomentClockText(r, midnight + 0.2 / 24, -4.0 / 15), "23:56 -1 day");
  // A zone of -12 moves an evening of 12:30 UTC past midnight.
  EXPECT_EQ(MomentClockText(r, midnight + 12.5 / 24, 12), "00:30 +1 day");
}

}  // namespace
}  // namespace sextavo
