// Star identification from menu choice 7 and from "(2) Computer Entry" of a
// sight. The readings were planned for an observer at 40 N 30 W on 7 March
// 2024 with 8 ft height of eye; the altitudes and azimuths the list shows
// agree with an independent ephemeris (python3-ephem, no refraction) to
// 0.01 degree.

#include <gtest/gtest.h>

#include <string>

#include "Program.h"
#include "ScriptedConsole.h"
#include "StarListTestSupport.h"
#include "TestFiles.h"
#include "core/Angles.h"
#include "sightmath/StarIdentificationSearch.h"
#include "sights/Navigator.h"
#include "sights/SightSeries.h"
#include "startools/StarIdentification.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::Columns;
using testing::ScriptedConsole;

// A row of the match list as the screen shows it.
std::string MatchRow(const char* bn, const char* id, const char* name, const char* altitude,
                     const char* azimuth) {
  return Columns({{11, bn}, {18, id}, {28, name}, {51, altitude}, {62, azimuth}});
}

const std::string kHeads = Columns(
    {{12, "BN"}, {17, "Star ID"}, {27, "Constell./Comm. Name"}, {50, "Altitude"}, {63, "Azim."}});

// Default answers to the conditions: height of eye only above 15 degrees,
// temperature and pressure first at 15 and below.
int ConditionLines(const char* sextant) { return std::stod(sextant) > 15 ? 1 : 3; }

// Menu choice 7 on 7 March 2024 at the given UT from 40 N 30 W: sextant
// reading, default conditions, approximate azimuth.
void Identify(ScriptedConsole& c, const char* ut, const char* sextant, const char* azimuth) {
  c.keyboard.key("7").key("n").line("3,7,2024").line(ut).line("40").line("30");
  c.keyboard.line(sextant);
  for (int i = 0; i < ConditionLines(sextant); ++i) c.keyboard.line("");
  c.keyboard.line(azimuth);
}

void ExpectOptions(const ScriptedConsole& c, int endRow, const char* second) {
  EXPECT_EQ(c.row(endRow - 1), "");
  EXPECT_EQ(c.row(endRow), At(30, "*** End of List ***"));
  EXPECT_EQ(c.row(endRow + 1), "");
  EXPECT_EQ(c.row(endRow + 2), At(16, "Your Options:"));
  EXPECT_EQ(c.row(endRow + 3), At(30, "(1) Return to Menu"));
  EXPECT_EQ(c.row(endRow + 4), At(30, second));
  EXPECT_EQ(c.row(endRow + 5), At(16, "Your Choice:"));
}

TEST(StarIdentification, FindsStarsOnBothSidesOfSha0) {
  // Implied SHA 5.6, declination 28.6: Alpheratz at SHA 357.6 and Scheat at
  // 13.8 lie on either side of 0/360.
  ScriptedConsole c;
  Identify(c, "19", "35.0829", "280");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(1), "");
  EXPECT_EQ(c.row(3), At(17, "The following Stars match the observation:"));
  EXPECT_EQ(c.row(5), kHeads);
  EXPECT_EQ(c.row(7), MatchRow(" 1 ", " 1 ", "ALP AND  ALPHERATZ", "41.48", "276.25"));
  EXPECT_EQ(c.row(8), MatchRow(" 189 ", " 870 ", "BET PEG  SCHEAT", "28.77", "284.08"));
  ExpectOptions(c, 10, "(2) Do another");
}

TEST(StarIdentification, ListsPlanetsLikeStars) {
  ScriptedConsole c;
  Identify(c, "16", "39.08", "213");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(7), MatchRow(" 191 ", " 2001 ", "MERCURY", "43.49", "208.00"));
  EXPECT_EQ(c.row(8), MatchRow(" 195 ", " 2005 ", "SATURN", "32.22", "219.51"));
  ExpectOptions(c, 10, "(2) Do another");
}

TEST(StarIdentification, NothingFoundSaysSo) {
  ScriptedConsole c;
  Identify(c, "19", "10", "100");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(7), At(28, "Sorry, no Stars found."));
  ExpectOptions(c, 9, "(2) Do another");
}

TEST(StarIdentification, DoAnotherStartsAgainFromTheHeading) {
  ScriptedConsole c;
  Identify(c, "19", "10", "100");
  c.keyboard.key("2");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3), At(28, "STARIDENTIFICATION"));
  EXPECT_EQ(c.row(10), At(20, "The present date is  3/ 7/2024"));
  EXPECT_EQ(c.row(11), At(20, "Is this the date to use?  (y/n):"));
}

TEST(StarIdentification, ReturnToMenuAndOtherKeysIgnored) {
  ScriptedConsole c;
  Identify(c, "19", "35.0829", "280");
  c.keyboard.key("3").key("x").key(keys::kPageDown).key("1");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(26, "Sextavo Program (V 2.0)"));
}

// Menu choice 5 from 40 N 30 W at 19h UT, log 100, with the given sextant
// reading and default conditions, then "(2) Computer Entry" and the
// approximate azimuth.
void ComputerEntry(ScriptedConsole& c, const char* sextant, const char* azimuth) {
  c.keyboard.key("5").key("y").key("n").line("3,7,2024").line("19");
  c.keyboard.line("100").line("40").line("30").line(sextant);
  for (int i = 0; i < ConditionLines(sextant); ++i) c.keyboard.line("");
  c.keyboard.key("2").line(azimuth);
}

// The intercept of the result screen, nautical miles, negative toward.
double Intercept(const ScriptedConsole& c, int row) {
  const std::string line = c.row(row);
  EXPECT_EQ(line.substr(0, 41), At(20, "The intercept is      "));
  double miles = std::stod(line.substr(41, 6));
  return line.substr(47) == " nm Away" ? miles : -miles;
}

TEST(StarIdentification, UseAsSightReducesTheChosenStar) {
  // Alpheratz observed where the ephemeris has it: 41 32' 25" on the sextant.
  ScriptedConsole c;
  ComputerEntry(c, "41.3225", "276");
  c.keyboard.key("2").line("189").line("0").key("2").line("194").line("1");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(32, "ALP AND  ALPHERATZ"));
  // The almanac's limit for a star: 0.15 nautical mile.
  EXPECT_NEAR(Intercept(c, 7), 0.0, 0.15);
  EXPECT_EQ(c.row(8), At(20, "The azimuth is         276.2 Deg"));
  EXPECT_EQ(c.row(12), At(20, "Do you want to store these data? (y/n)"));
}

TEST(StarIdentification, TheChosenStarIsStoredAsTheSightsBody) {
  ScriptedConsole c;
  ComputerEntry(c, "41.3225", "276");
  c.keyboard.key("2").line("1").key("y");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_GT(c.find("TABLE OF CURRENT SIGHTS"), 0);
  // The register file holds the body number of slot 1 on line 29.
  const std::vector<std::string> lines =
      testing::TextLines(testing::FileText(c.directory.path() / "Sightfil.e"), "\r\n");
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(lines[28], "1");
}

TEST(StarIdentification, SelectPromptRefusesBodiesNotListed) {
  ScriptedConsole c;
  ComputerEntry(c, "41.3225", "276");
  c.keyboard.key("2").line("189").line("500").line("-3");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(7), MatchRow(" 1 ", " 1 ", "ALP AND  ALPHERATZ", "41.48", "276.25"));
  ExpectOptions(c, 9, "(2) Use as sight");
  EXPECT_EQ(c.row(15), "");
  EXPECT_EQ(c.row(16), "     Select a BN from the above list: 189");
  EXPECT_EQ(c.row(17), "     Body 189 is not in the list above.");
  EXPECT_EQ(c.row(18), "     Select a BN from the above list: 500");
  EXPECT_EQ(c.row(19), "     There is no body with this number: stars are 1-190, planets 191-195.");
  EXPECT_EQ(c.row(20), "     Select a BN from the above list: -3");
  EXPECT_EQ(c.row(21), "     There is no body with this number: stars are 1-190, planets 191-195.");
  EXPECT_EQ(c.row(22), "     Select a BN from the above list:");
}

// An empty entry or 0 at the select prompt, after its message, goes back to
// the choice of the options: "1" to the menu (nothing stored), "2" to the
// prompt again.
TEST(StarIdentification, AnEmptyOrZeroBodyGoesBackToTheOptions) {
  for (const char* nothing : {"", "0"}) {
    SCOPED_TRACE(nothing);
    ScriptedConsole c;
    ComputerEntry(c, "41.3225", "276");
    c.keyboard.key("2").line(nothing).key("x").key("2").line("1");
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(4), At(32, "ALP AND  ALPHERATZ")) << "the sight is reduced after all";

    ScriptedConsole again;
    ComputerEntry(again, "41.3225", "276");
    again.keyboard.key("2").line(nothing).key("2");
    EXPECT_FALSE(again.run(RunProgram));
    std::string typed = "     Select a BN from the above list: " + std::string(nothing);
    typed.erase(typed.find_last_not_of(' ') + 1);
    EXPECT_EQ(again.row(16), typed);
    EXPECT_EQ(again.row(17), "     No default value for this entry!");
    EXPECT_EQ(again.row(18), At(16, "Your Choice:"));
    EXPECT_EQ(again.row(19), "");
    EXPECT_EQ(again.row(20), "     Select a BN from the above list:");

    ScriptedConsole menu;
    ComputerEntry(menu, "41.3225", "276");
    menu.keyboard.key("2").line(nothing).key("1").key("5").key("n");
    EXPECT_FALSE(menu.run(RunProgram));
    EXPECT_EQ(menu.row(10), At(15, "     This is Sight #  1  in this series"))
        << "back at the menu with nothing stored";
  }
}

TEST(StarIdentification, NothingFoundOffersTheManualSelection) {
  ScriptedConsole c;
  ComputerEntry(c, "10", "100");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(7), At(28, "Sorry, no Stars found."));
  ExpectOptions(c, 9, "(2) Try manual Selection.");
}

TEST(StarIdentification, ManualSelectionAsksTheBodyNumber) {
  ScriptedConsole c;
  ComputerEntry(c, "10", "100");
  c.keyboard.key("2");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(15), At(16, "Body# (Sun=200, Stars 1-195, Moon=196):"));

  ScriptedConsole d;
  ComputerEntry(d, "10", "100");
  d.keyboard.key("2").line("1");
  EXPECT_FALSE(d.run(RunProgram));
  EXPECT_EQ(d.row(4), At(32, "ALP AND  ALPHERATZ"));
}

TEST(StarIdentification, ReturnToMenuFromASightStoresNothing) {
  ScriptedConsole c;
  ComputerEntry(c, "41.3225", "276");
  c.keyboard.key("1").key("5").key("n");
  EXPECT_FALSE(c.run(RunProgram));
  // The series continues with sight 1 again: nothing was stored.
  EXPECT_EQ(c.row(10), At(15, "     This is Sight #  1  in this series"));
}

// More matches than the screen holds: the rows scroll up, every one is written.
TEST(StarIdentification, ALongListScrollsAndCutsNothing) {
  ScriptedConsole c;
  Navigator n(c.platform);
  n.begin(FindActivity(ProgramActivities(), "5")->activity);
  n.work.sextantAltitudeDegrees = 40;
  n.work.midnightJulianDay = 2460376.5;
  n.work.utHours = 19;
  n.sights.current().drLatitudeDegrees = 40;
  n.sights.current().drLongitudeDegrees = 30;
  // Where the observation points (40 degrees on the sextant is 39.92627
  // observed): 20 stars there.
  const double ghaAries = 90.98572486;  // for 7 March 2024, 19h UT
  ImpliedPlace implied = ImpliedPlaceOfObservation(39.92627, 250, 40, 30, ghaAries);
  for (int body = 101; body <= 120; ++body) {
    n.almanac.results.bodies.shaDegrees[body] = implied.shaDegrees;
    n.almanac.results.bodies.declinationDegrees[body] = implied.declinationDegrees;
    n.almanac.results.bodies.catalogueNumber[body] = static_cast<std::int16_t>(body + 1000);
    n.almanac.results.bodies.name[body] = "STAR " + std::to_string(body);
  }
  c.keyboard.line("250").key("2");
  EXPECT_FALSE(c.run([&n](Platform&) { IdentifyBodyForSight(n); }));
  // 6 rows of heading, 20 rows, 7 of options, an empty row and the prompt
  // make 35 rows: the first 10 have scrolled off, the prompt is on row 25.
  int last = c.find("STAR 120");
  ASSERT_GT(last, 0) << c.screen.dump();
  // A number between blanks, as the columns of the list show it.
  auto spaced = [](int number) { return std::string(1, ' ').append(std::to_string(number)) + ' '; };
  for (int body = 120, row = last; row >= 1; --body, --row) {
    const std::string name = "STAR " + std::to_string(body);
    EXPECT_EQ(c.row(row).substr(0, 40),
              MatchRow(spaced(body).c_str(), spaced(body + 1000).c_str(), name.c_str(), "", "")
                  .substr(0, 40));
  }
  EXPECT_EQ(last, 16);
  ExpectOptions(c, 18, "(2) Use as sight");
  EXPECT_EQ(c.row(24), "");
  EXPECT_EQ(c.row(25), "     Select a BN from the above list:");
}

}  // namespace
}  // namespace sextavo
