// Sights stored through the whole program and what the sight log keeps of
// them. The readings are those of SunSightRoadTest and MixedSeriesTest,
// made by tools/make_sight_readings.py from an independent ephemeris
// (python3-ephem) for a ship truly at 40 05.0 N 30 10.0 W at 12h UT on 7
// March 2024: each Ho must be the true altitude the ephemeris gives there.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Program.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCsv.h"
#include "sightmath/ComputedAltitude.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// The true altitudes of the ephemeris (tools/make_sight_readings.py), and
// how near Ho comes to them: the almanac's own error, the refraction of the
// two programs and the readings' whole seconds.
constexpr double kSunAt12TrueAltitude = 35.7494;
constexpr double kSunAt15TrueAltitude = 43.5098;
constexpr double kJupiterTrueAltitude = 39.3612;
constexpr double kSunAtTransitTrueAltitude = 44.9760;
constexpr double kHoAgreementDeg = 0.2 / 60;

void FirstSunSight(ScriptedKeyboard& k) {
  k.key("5").key("y");
  k.key("y").line("12");
  k.line("100").line("40").line("30");
  k.line("35.3250").line("");
  k.key("1").line("200").line("l");
}

void SecondSunSight(ScriptedKeyboard& k) {
  k.key("5").key("n");
  k.key("y").line("15");
  k.line("124").line("90");
  k.line("43.1808").line("");
  k.key("1").line("200").line("l");
}

std::vector<LoggedSight> LoggedSights(const ScriptedConsole& c) {
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  if (!log) return {};
  return log.value().sights().value();
}

// Hc is the altitude at the sight's DR from the almanac values it keeps,
// and the intercept the register holds is Hc - Ho.
void ExpectWorkedFromItsOwnValues(const LoggedSight& s) {
  ASSERT_TRUE(s.observedAltitudeDegrees && s.computedAltitudeDegrees && s.ghaDegrees &&
              s.declinationDegrees);
  EXPECT_NEAR(ComputeAltitudeAzimuth(s.record.drLatitudeDegrees, s.record.drLongitudeDegrees,
                                     *s.ghaDegrees, *s.declinationDegrees)
                  .altitudeDegrees,
              *s.computedAltitudeDegrees, 1e-9);
  EXPECT_NEAR((*s.computedAltitudeDegrees - *s.observedAltitudeDegrees) * 60, s.record.interceptNm,
              1e-4);
}

TEST(SightLogRoad, TwoSunSightsOfASeriesAreLoggedWithWhatTheyWereWorkedFrom) {
  ScriptedConsole c;
  FirstSunSight(c.keyboard);
  c.keyboard.key("y").key("x");
  SecondSunSight(c.keyboard);
  c.keyboard.key("y").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  const std::vector<LoggedSight> logged = LoggedSights(c);
  ASSERT_EQ(logged.size(), 2u);
  const LoggedSight& second = logged[0];
  const LoggedSight& first = logged[1];
  for (const LoggedSight* s : {&first, &second}) {
    EXPECT_EQ(s->method, SightMethod::kBuiltInAlmanac);
    EXPECT_EQ(s->series, first.series);
    EXPECT_EQ(s->record.bodyNumber, 200);
    EXPECT_EQ(s->bodyName, "SUN");
    EXPECT_EQ(s->upperLimb, false);
    EXPECT_EQ(s->heightOfEyeFeet, 8.0f);
    // Above 15 degrees neither temperature nor pressure is asked or used.
    EXPECT_FALSE(s->airTemperatureCelsius);
    EXPECT_FALSE(s->airPressureMillibars);
    EXPECT_FALSE(s->offeredCorrectionArcmin);
    EXPECT_FALSE(s->known);
    EXPECT_TRUE(s->readings.empty());
    ExpectWorkedFromItsOwnValues(*s);
  }
  EXPECT_EQ(first.sightNumber, 1);
  EXPECT_EQ(second.sightNumber, 2);
  EXPECT_EQ(first.record.julianDay, 2460376.5 + 12.0 / 24);
  EXPECT_EQ(second.record.julianDay, 2460376.5 + 15.0 / 24);
  EXPECT_NEAR(*first.sextantDegrees, 35 + 32 / 60.0 + 50 / 3600.0, 1e-12);
  EXPECT_NEAR(*second.sextantDegrees, 43 + 18 / 60.0 + 8 / 3600.0, 1e-12);
  EXPECT_NEAR(*first.observedAltitudeDegrees, kSunAt12TrueAltitude, kHoAgreementDeg);
  EXPECT_NEAR(*second.observedAltitudeDegrees, kSunAt15TrueAltitude, kHoAgreementDeg);
  EXPECT_EQ(first.record.drLatitudeDegrees, 40);
  EXPECT_EQ(first.record.logReadingNm, 100);
  EXPECT_EQ(second.record.logReadingNm, 124);
  // 24 nm on 090 in three hours.
  EXPECT_FALSE(first.trueCourseDegrees);
  EXPECT_FALSE(first.speedKnots);
  EXPECT_EQ(second.trueCourseDegrees, 90);
  EXPECT_NEAR(*second.speedKnots, 8, 1e-6);
  // A new series is a new number.
  FirstSunSight(c.keyboard);
  c.keyboard.key("y").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  EXPECT_NE(LoggedSights(c).front().series, first.series);
}

TEST(SightLogRoad, TypedAlmanacSunAndNoonSightsOfOneSeries) {
  ScriptedConsole c;
  c.keyboard.key("4").key("y").line("100").line("40").line("30").line("39.2534").line("");
  c.keyboard.line("121.040").line("319.381").line("14.449").key("y").key("x");
  c.keyboard.key("5").key("n").key("y").line("12").line("100").line("360");
  c.keyboard.line("35.3250").line("").key("1").line("200").line("l").key("y").key("x");
  c.keyboard.key("6").key("n").key("1").line("100").line("360").key("y");
  c.keyboard.line("44.4604").line("").key("l").line("180").key("y").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  const std::vector<LoggedSight> logged = LoggedSights(c);
  ASSERT_EQ(logged.size(), 3u);
  const LoggedSight& noon = logged[0];
  const LoggedSight& sun = logged[1];
  const LoggedSight& typed = logged[2];
  EXPECT_EQ(typed.series, sun.series);
  EXPECT_EQ(noon.series, sun.series);

  EXPECT_EQ(typed.method, SightMethod::kTypedAlmanac);
  EXPECT_EQ(typed.record.julianDay, 0) << "typed almanac data has no time";
  EXPECT_EQ(typed.bodyName, "Almanac Entry");
  EXPECT_FALSE(typed.upperLimb);
  // GHA Aries 121 04.0 and SHA 319 38.1; declination 14 44.9 N.
  EXPECT_NEAR(*typed.ghaDegrees, 121 + 4.0 / 60 + 319 + 38.1 / 60 - 360, 1e-9);
  EXPECT_NEAR(*typed.declinationDegrees, 14 + 44.9 / 60, 1e-9);
  EXPECT_NEAR(*typed.observedAltitudeDegrees, kJupiterTrueAltitude, kHoAgreementDeg);
  ExpectWorkedFromItsOwnValues(typed);

  EXPECT_EQ(sun.method, SightMethod::kBuiltInAlmanac);
  EXPECT_EQ(sun.trueCourseDegrees, 360);
  // The speed since a sight without a time is not known.
  EXPECT_FALSE(sun.speedKnots);

  EXPECT_EQ(noon.method, SightMethod::kNoonLatitude);
  EXPECT_EQ(noon.upperLimb, false);
  EXPECT_FALSE(noon.ghaDegrees);
  EXPECT_NEAR(*noon.observedAltitudeDegrees, kSunAtTransitTrueAltitude, kHoAgreementDeg);
  // Hc: the meridian altitude at the DR latitude, 90 - |40 - dec|.
  EXPECT_NEAR(*noon.computedAltitudeDegrees, 90 - std::fabs(40 - *noon.declinationDegrees), 1e-12);
  EXPECT_EQ(noon.record.azimuthDegrees, 180);
}

TEST(SightLogRoad, ANoonLongitudeKeepsItsTwoTimesAndNoAltitude) {
  ScriptedConsole c;
  c.keyboard.key("6").key("y").key("2").line("100").line("40").line("30").key("y");
  c.keyboard.line("11.1500").line("14.2030").key("y").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  const std::vector<LoggedSight> logged = LoggedSights(c);
  ASSERT_EQ(logged.size(), 1u);
  const LoggedSight& s = logged[0];
  EXPECT_EQ(s.method, SightMethod::kNoonLongitude);
  EXPECT_FALSE(s.sextantDegrees || s.heightOfEyeFeet || s.observedAltitudeDegrees ||
               s.computedAltitudeDegrees);
  ASSERT_EQ(s.readings.size(), 2u);
  EXPECT_NEAR(s.readings[0].utHours, 11.25, 1e-12);
  EXPECT_NEAR(s.readings[1].utHours, 14 + 20.5 / 60, 1e-12);
  EXPECT_FALSE(s.readings[0].sextantDegrees);
}

TEST(SightLogRoad, ASightNotStoredIsNotLogged) {
  ScriptedConsole c;
  FirstSunSight(c.keyboard);
  c.keyboard.key("n").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  EXPECT_FALSE(std::filesystem::exists(c.directory.path() / kSightLogFileName));
}

// A log that cannot be written is one line under the table; the register
// has the sight.
TEST(SightLogRoad, ALogThatCannotBeWrittenIsToldUnderTheTableAndTheRegisterHasTheSight) {
  ScriptedConsole c;
  std::filesystem::create_directory(c.directory.path() / kSightLogFileName);
  FirstSunSight(c.keyboard);
  c.keyboard.key("y");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(c.row(23),
            At(6, "Sightlog.db cannot be opened (unable to open database file). The sight is"));
  EXPECT_EQ(c.row(24), At(6, "stored in the register only."));
  EXPECT_EQ(testing::FileText(c.directory.path() / "Sightfil.e").substr(0, 5), "100\r\n");
}

TEST(SightLogRoad, ADamagedLogIsKeptAsideAndTheSightBeginsANewOne) {
  ScriptedConsole c;
  testing::WriteFile(c.directory.path() / kSightLogFileName, std::string(2048, 'x'));
  FirstSunSight(c.keyboard);
  c.keyboard.key("y");
  ASSERT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(23),
            At(6, "Sightlog.db was damaged: kept as Sightlog.db.bad; a new log is begun."));
  EXPECT_EQ(testing::FileText(c.directory.path() / "Sightlog.db.bad"), std::string(2048, 'x'));
  EXPECT_EQ(LoggedSights(c).size(), 1u);
  // The table drawn again (after the plotting sheet, say) has no line there.
  ScriptedConsole again;
  testing::WriteFile(again.directory.path() / kSightLogFileName, std::string(2048, 'x'));
  FirstSunSight(again.keyboard);
  again.keyboard.key("y").key("p").line("");
  ASSERT_FALSE(again.run(RunProgram));
  EXPECT_EQ(again.row(4), At(26, "TABLE OF CURRENT SIGHTS"));
  EXPECT_EQ(again.row(23), "");
}

// The program itself at the command line, in a folder: its standard output
// and its exit status.
struct Command {
  std::string out;
  int status = -1;
};

Command RunInFolder(const std::filesystem::path& folder, const std::string& arguments) {
  Command c;
  const std::string command =
      "cd '" + folder.string() + "' && '" SEXTAVO_PROGRAM "' " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return c;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) c.out.append(buffer, n);
  const int status = pclose(pipe);
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return c;
}

TEST(SightLogRoad, TheCommandLineWritesTheLogsCsvAndNothingElse) {
  ScriptedConsole c;
  FirstSunSight(c.keyboard);
  c.keyboard.key("y").key("x").key("x");
  ASSERT_TRUE(c.run(RunProgram));
  const Command csv = RunInFolder(c.directory.path(), "--log-csv");
  EXPECT_EQ(csv.status, 0);
  std::vector<LoggedSight> logged = LoggedSights(c);
  EXPECT_EQ(csv.out, SightLogCsv(logged));
  // Nothing was written, moved or left beside the log.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(c.directory.path())) {
    const std::string name = entry.path().filename().string();
    files += name != "Sightfil.e" && name != "Sightfil.e.lock" && name != "Star.fle";
  }
  EXPECT_EQ(files, 1u);

  testing::ScratchDirectory empty;
  const Command none = RunInFolder(empty.path(), "--log-csv");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, kSightLogCsvHeader);
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));

  testing::WriteFile(empty.path() / kSightLogFileName, std::string(2048, 'x'));
  const Command damaged = RunInFolder(empty.path(), "--log-csv");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(testing::FileText(empty.path() / kSightLogFileName), std::string(2048, 'x'));
  EXPECT_EQ(RunInFolder(empty.path(), "--log-csv extra").status, 2);
}

}  // namespace
}  // namespace sextavo
