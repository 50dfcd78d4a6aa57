/*
 * Checks how the almanac finds, parses, judges and remembers the five-year files that give it
 * Jupiter and Saturn. A query's year picks the file name, the working directory is searched before
 * the data directory, and the text must yield an epoch and 42 coefficients that suit the date. A
 * good read is remembered until the five-year block changes, while a failed one is tried again at
 * the next query. Most tests therefore depend on the order of their queries and file writes. A
 * failure has to clear both outer planets, say why in one line, and leave the inner planets
 * working.
 */
#include <gtest/gtest.h>

#include <string>

#include "starup/AlmanacTestSupport.h"
#include "starup/PlanetFile.h"

namespace sextavo {
namespace {

using testing::AlmanacInScratchDirectory;
using testing::FileText;
using testing::WriteFile;

// Julian days begin at noon, so midnight falls on a half.
constexpr double kJanuary2020 = 2458849.5;  // 2020 January 1, 0h UT

// The year -1 shows that the rounding goes down and not toward zero: it gives -5, where a
// truncating division would give 0.
TEST(PlanetFileName, RoundsTheYearDownToAMultipleOfFive) {
  const struct {
    std::int16_t year;
    const char* name;
  } cases[] = {{1999, "yr-1995.dat"}, {2000, "yr-2000.dat"}, {2004, "yr-2000.dat"},
               {1800, "yr-1800.dat"}, {2199, "yr-2195.dat"}, {-1, "yr--5.dat"}};
  for (const auto& c : cases) EXPECT_EQ(PlanetFileName(c.year), c.name) << c.year;
}

TEST(PlanetFile, TheYear1999ReadsYr1995AndTheYear2000ReadsYr2000) {
  AlmanacInScratchDirectory scratch;
  // Replaces the data directory set by the helper's constructor. With the shipped files in reach,
  // yr-2000.dat would be found and the second query would succeed.
  scratch.almanac.files.dataDirectory = "";
  std::filesystem::copy_file(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-1995.dat",
                             scratch.directory() / "yr-1995.dat");
  // One day separates the two queries, but the year passed in moves from the block of 1995 to that
  // of 2000. The coefficients remembered from the first query must not serve the second.
  scratch.query(2451543.5, 1999);  // 1999 December 31
  EXPECT_TRUE(scratch.almanac.results.outerPlanetsAvailable)
      << ProblemLine(scratch.almanac.messages.planetFile);
  scratch.query(2451544.5, 2000);  // 2000 January 1
  EXPECT_FALSE(scratch.almanac.results.outerPlanetsAvailable);
  EXPECT_EQ(ProblemLine(scratch.almanac.messages.planetFile),
            "Jupiter and Saturn are not available for 2000: no planet file yr-2000.dat");
}

TEST(PlanetFile, ShippedFilesCoverEverySpanFrom1800To2199) {
  FileLocations files;
  files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  files.workingDirectory = "";
  // One memo serves the whole loop, so each step also has to replace the block remembered from the
  // step before.
  PlanetFileMemo memo;
  double previousEpoch = 0;
  for (int year = 1800; year <= 2195; year += 5) {
    const FileResult<PlanetFileCoefficients> read =
        ReadPlanetFile(files, memo, static_cast<std::int16_t>(year));
    ASSERT_TRUE(read) << read.text();
    const PlanetFileCoefficients& coefficients = read.value();
    // One epoch is checked outright; the others are checked by their distance from the one before.
    if (year == 2000) {
      EXPECT_EQ(coefficients.epochJulianDay, 2451544.5);  // 2000 January 1, 0h
    }
    // Each span starts on 1 January, five calendar years after the last one.
    if (year > 1800) {
      // Five years have 1825 days plus one or two leap days. From 2000 to 2005 there are two (2000
      // and 2004), giving 1827; from 1900 to 1905 only 1904 counts, giving 1826.
      const double days = coefficients.epochJulianDay - previousEpoch;
      EXPECT_TRUE(days == 1826 || days == 1827) << year << ": " << days;
    }
    previousEpoch = coefficients.epochJulianDay;
    // The first radius coefficient is close to the planet's distance from the Sun in au, so these
    // floors would also catch the two planets being swapped.
    EXPECT_GT(coefficients.jupiter.radius[0], 4.9) << year;
    EXPECT_GT(coefficients.saturn.radius[0], 9.0) << year;
  }
}

// A planet file that cannot be used: each case puts one file in the working
// directory for 2020 and expects the line the almanac reports.
class BrokenPlanetFile : public ::testing::Test {
 protected:
  std::string shipped2020() {
    return FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-2020.dat");
  }
  // The shipped file with its number `index` (1-based) replaced by text.
  std::string withNumber(int index, const std::string& text) {
    // Relies on one number per line with CR LF after each, the last included. For index 3 the loop
    // passes two line ends, so start is at the third number; end stays before its CR LF, which is
    // kept.
    std::string content = shipped2020();
    std::size_t start = 0;
    for (int i = 1; i < index; ++i) start = content.find("\r\n", start) + 2;
    const std::size_t end = content.find("\r\n", start);
    return content.substr(0, start) + text + content.substr(end);
  }
  std::string firstNumbers(int count) {
    std::string content = shipped2020();
    std::size_t end = 0;
    // Each pass moves beyond one more CR LF, so the text returned ends with a complete line.
    for (int i = 0; i < count; ++i) end = content.find("\r\n", end) + 2;
    return content.substr(0, end);
  }
  AlmanacInScratchDirectory scratch;
};

TEST_F(BrokenPlanetFile, IsReportedAndLeavesNoOuterPlanetThatLooksReal) {
  // The almanac puts the planets, the year and the file name before the parser's own words, which
  // begin with "has", "holds", "is" or "gives".
  const std::string prefix =
      "Jupiter and Saturn are not available for 2020: planet file yr-2020.dat ";
  // The cases follow the checks a file has to pass: the count of numbers, each one's syntax, its
  // size, the epoch, and last the place computed from it. An empty field before a comma is an
  // error at that number, while a blank line is skipped and shows up as a count of 42. 1E999 does
  // not fit a double and so is no number, but 1e308 does and is refused for its size. Saturn's 99
  // is within the limit of 100 and fails only by the place it gives.
  const struct {
    const char* what;
    std::string content;
    std::string problem;
  } cases[] = {
      {"empty", "", prefix + "holds 0 numbers, not 43"},
      {"short", firstNumbers(42), prefix + "holds 42 numbers, not 43"},
      {"text", withNumber(5, "abc"), prefix + "has \"abc\" where number 5 should be"},
      {"inf", withNumber(43, "inf"), prefix + "has \"inf\" where number 43 should be"},
      {"nan", withNumber(1, "nan"), prefix + "has \"nan\" where number 1 should be"},
      {"out of range", withNumber(20, "1E999"), prefix + "has \"1E999\" where number 20 should be"},
      {"empty field", withNumber(2, ",0.5"), prefix + "has \"\" where number 2 should be"},
      {"blank line", withNumber(2, ""), prefix + "holds 42 numbers, not 43"},
      {"another span's file",
       FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-1995.dat"),
       prefix + "is for other years"},
      // Far from their epoch the polynomials leave the planets' orbits: the
      // file is still one for other years.
      {"a file two centuries older",
       FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-1800.dat"),
       prefix + "is for other years"},
      {"the file of the last span",
       FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-2195.dat"),
       prefix + "is for other years"},
      // Numbers 2 to 8 are Jupiter's longitude, 9 to 15 its latitude, 16 to
      // 22 its radius vector; 23 to 43 the same of Saturn.
      {"Jupiter's first longitude coefficient of 1e300", withNumber(2, "1E300"),
       prefix + "has \"1E300\" as number 2, far too large"},
      {"a radius coefficient of 1e300", withNumber(16, "1E300"),
       prefix + "has \"1E300\" as number 16, far too large"},
      {"a latitude coefficient of 1e308", withNumber(17, "1e308"),
       prefix + "has \"1e308\" as number 17, far too large"},
      {"a longitude coefficient of -1e300", withNumber(5, "-1e300"),
       prefix + "has \"-1e300\" as number 5, far too large"},
      {"a coefficient just beyond 100", withNumber(43, "100.001"),
       prefix + "has \"100.001\" as number 43, far too large"},
      {"Jupiter 50 au from the Sun", withNumber(16, "50"),
       prefix + "gives Jupiter a place off its orbit"},
      {"Jupiter 1 au from the Sun", withNumber(16, "1"),
       prefix + "gives Jupiter a place off its orbit"},
      {"Jupiter 30 degrees off the ecliptic", withNumber(9, "0.5"),
       prefix + "gives Jupiter a place off its orbit"},
      {"Saturn 3 au from the Sun", withNumber(37, "3"),
       prefix + "gives Saturn a place off its orbit"},
      {"Saturn far off the ecliptic", withNumber(31, "99"),
       prefix + "gives Saturn a place off its orbit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A good year first, so that stale outer planets would show.
    scratch.query(kJanuary2020 - 400, 2018);
    ASSERT_TRUE(scratch.almanac.results.outerPlanetsAvailable);
    // The bad file hides the good yr-2020.dat of the data directory. The almanac must report it
    // and not fall back to the shipped one.
    WriteFile(scratch.directory() / "yr-2020.dat", c.content);
    scratch.query(kJanuary2020 + 10, 2020);
    const Almanac& almanac = scratch.almanac;
    EXPECT_FALSE(almanac.results.outerPlanetsAvailable);
    EXPECT_EQ(ProblemLine(almanac.messages.planetFile), c.problem);
    // Damaged is kept apart from missing, the fault reported when no file is found.
    EXPECT_EQ(almanac.messages.planetFile.fault(), FileFault::kDamaged);
    // Exact zeros show that the places from the 2018 query were cleared and not merely flagged as
    // unavailable.
    for (BodyNumber body : {kJupiter, kSaturn}) {
      EXPECT_EQ(almanac.results.bodies.shaDegrees[body], 0.0);
      EXPECT_EQ(almanac.results.bodies.declinationDegrees[body], 0.0);
    }
    // Entries 4 and 5 are the distances of Jupiter and Saturn.
    EXPECT_EQ(almanac.results.planetDistanceAu[4], 0.0f);
    EXPECT_EQ(almanac.results.planetDistanceAu[5], 0.0f);
    // Mercury, Venus and Mars are still computed.
    for (BodyNumber body : {kMercury, kVenus, kMars}) {
      EXPECT_GT(almanac.results.bodies.shaDegrees[body], 0.0) << body;
      // The body number less 190 is the index into the distances. 0.2 au is less than these
      // planets' distance from the Sun or the Earth ever is, so an entry left at zero fails.
      EXPECT_GT(almanac.results.planetDistanceAu[body - 190], 0.2f) << body;
    }
    // The name stays in place even when the planet has no position.
    EXPECT_EQ(almanac.results.bodies.name[kJupiter], "JUPITER");
  }
}

// Every coefficient, numbers 2 to 43, is held to the series' size: one of
// 1e300 anywhere would give a planet a place that only looks real.
TEST_F(BrokenPlanetFile, EveryCoefficientFarTooLargeIsRefused) {
  // Number 1 is left out because it is the epoch, a Julian day in the millions, to which the
  // coefficients' limit of 100 cannot apply.
  for (int number = 2; number <= 43; ++number) {
    // The parser is called directly, so the text lacks the prefix that the almanac adds with the
    // year and file name.
    const FileResult<PlanetFileCoefficients> read =
        ParsePlanetFileText(withNumber(number, "1E300"));
    ASSERT_FALSE(read) << number;
    EXPECT_EQ(read.fault(), FileFault::kDamaged) << number;
    EXPECT_EQ(read.text(), "has \"1E300\" as number " + std::to_string(number) + ", far too large");
  }
  // Without this check, a parser that refused every file would pass the loop above.
  EXPECT_TRUE(ParsePlanetFileText(shipped2020())) << "the shipped file is taken";
}

TEST_F(BrokenPlanetFile, YearWithoutAFileIsReported) {
  // The shipped files end with the span 2195 to 2199, so the block of 2250 has none in either
  // directory.
  scratch.query(2542668.5, 2250);  // 2250 January 1
  EXPECT_FALSE(scratch.almanac.results.outerPlanetsAvailable);
  EXPECT_EQ(ProblemLine(scratch.almanac.messages.planetFile),
            "Jupiter and Saturn are not available for 2250: no planet file yr-2250.dat");
  EXPECT_EQ(scratch.almanac.messages.planetFile.fault(), FileFault::kMissing);
  EXPECT_EQ(scratch.almanac.results.planetDistanceAu[4], 0.0f);
  EXPECT_GT(scratch.almanac.results.planetDistanceAu[1], 0.4f);
}

// After a file that cannot be used (not remembered) the next query of the
// same block looks for the file again.
TEST_F(BrokenPlanetFile, AGoodFileAfterABadOneMakesThePlanetsAvailableAgain) {
  // The first text fails on its count of numbers; the second is a complete file whose epoch
  // belongs to another span. Neither kind of failure may be remembered.
  const std::string bad[] = {
      firstNumbers(10), FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR) / "yr-1995.dat")};
  for (const std::string& content : bad) {
    AlmanacInScratchDirectory fresh;
    WriteFile(fresh.directory() / "yr-2020.dat", content);
    fresh.query(kJanuary2020, 2020);
    ASSERT_FALSE(fresh.almanac.results.outerPlanetsAvailable);
    // With the working copy gone, the shipped yr-2020.dat is the one found.
    std::filesystem::remove(fresh.directory() / "yr-2020.dat");
    // Date and year are the same as before, so this succeeds only if the failed read left nothing
    // behind for the block.
    fresh.query(kJanuary2020, 2020);
    EXPECT_TRUE(fresh.almanac.results.outerPlanetsAvailable);
    EXPECT_EQ(ProblemLine(fresh.almanac.messages.planetFile), "");
    EXPECT_GT(fresh.almanac.results.planetDistanceAu[4], 4.0f);
  }
}

TEST_F(BrokenPlanetFile, CommasAndLfLineEndsReadLikeCrLfLines) {
  std::string content = shipped2020();
  std::string commas;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\r') continue;
    // The length written so far picks the separator, which mixes both kinds in one file: after 9
    // characters the line end stays, after 10 it becomes a comma.
    commas += content[i] == '\n' ? ((commas.size() % 3 == 0) ? '\n' : ',') : content[i];
  }
  scratch.query(kJanuary2020, 2020);
  AlmanacInScratchDirectory own;
  WriteFile(own.directory() / "yr-2020.dat", commas);
  own.query(kJanuary2020, 2020);
  EXPECT_TRUE(own.almanac.results.outerPlanetsAvailable)
      << ProblemLine(own.almanac.messages.planetFile);
  // The same digits must give exactly the same result. Saturn's numbers come last in the file, so
  // a number lost or split earlier would shift them.
  EXPECT_EQ(own.almanac.results.bodies.shaDegrees[kSaturn],
            scratch.almanac.results.bodies.shaDegrees[kSaturn]);
}

// The shipped file for 2020 with Jupiter's L0 one hundredth of a radian
// larger: about 0.57 degrees of SHA.
std::string WithJupiterMoved(const std::string& shipped) {
  // Number 2, the first coefficient of Jupiter's longitude, lies between the first and the second
  // CR LF.
  const std::size_t second = shipped.find("\r\n") + 2;
  const std::size_t end = shipped.find("\r\n", second);
  const double l0 = std::stod(shipped.substr(second, end - second));
  // std::to_string keeps six decimals; the rounding, under a millionth of a radian, is nothing
  // beside the 0.01 added.
  return shipped.substr(0, second) + std::to_string(l0 + 0.01) + shipped.substr(end);
}

TEST_F(BrokenPlanetFile, WorkingDirectoryFileComesBeforeTheShippedOne) {
  scratch.query(kJanuary2020, 2020);
  AlmanacInScratchDirectory own;
  WriteFile(own.directory() / "yr-2020.dat", WithJupiterMoved(shipped2020()));
  own.query(kJanuary2020, 2020);
  ASSERT_TRUE(own.almanac.results.outerPlanetsAvailable);
  // The shift seen from the Earth is not exactly the 0.57 degrees seen from the Sun, so the bound
  // is set well below it. Plain subtraction serves because Jupiter's SHA is far from the step
  // between 0 and 360 on this date.
  EXPECT_GT(std::abs(own.almanac.results.bodies.shaDegrees[kJupiter] -
                     scratch.almanac.results.bodies.shaDegrees[kJupiter]),
            0.3);
}

// Within the five-year block of its last good read the almanac looks at no
// planet file: one put in place during the run counts from the next block.
TEST_F(BrokenPlanetFile, IsLookedUpAgainOnlyWhenTheFiveYearBlockChanges) {
  scratch.query(kJanuary2020, 2020);
  const double shippedSha = scratch.almanac.results.bodies.shaDegrees[kJupiter];
  WriteFile(scratch.directory() / "yr-2020.dat", WithJupiterMoved(shipped2020()));
  // 2021 is in the same block, 2020 to 2024, so neither this query nor the next may pick up the
  // new file.
  scratch.query(kJanuary2020 + 400, 2021);
  scratch.query(kJanuary2020, 2020);
  EXPECT_EQ(scratch.almanac.results.bodies.shaDegrees[kJupiter], shippedSha);
  // 2018 belongs to the block of 2015, whose coefficients take the place of those remembered for
  // 2020. The next query has to search again and meets the working directory's file first.
  scratch.query(kJanuary2020 - 400, 2018);
  scratch.query(kJanuary2020, 2020);
  ASSERT_TRUE(scratch.almanac.results.outerPlanetsAvailable);
  EXPECT_GT(std::abs(scratch.almanac.results.bodies.shaDegrees[kJupiter] - shippedSha), 0.3);
}

}  // namespace
}  // namespace sextavo
