// The star location list of menu choice 8: fixed header, pages of 17 rows in
// the viewport, PgUp and PgDn, the way back to the menu. The altitudes and
// azimuths agree with an independent ephemeris (python3-ephem, no
// refraction, observer at the DR) to 0.02 degree: Alpheratz, Polaris and the
// Sun were checked that way.

#include <gtest/gtest.h>

#include "Program.h"
#include "StarListTestSupport.h"
#include "TestFiles.h"

namespace sextavo {
namespace {

using testing::Columns;
using testing::ListRow;
using testing::StarListConsole;

// The row begins with prefix (its altitude and azimuth are not checked).
void ExpectStart(const std::string& row, const std::string& prefix) {
  EXPECT_EQ(row.substr(0, prefix.size()), prefix);
}

const char* kHelp = "     Use PgUp/PgDn keys to scroll, press <P> for hardcopy, <X> to exit.";

void ExpectHeader(const StarListConsole& c) {
  EXPECT_EQ(c.row(1), testing::At(30, "STARLOCATIONS"));
  EXPECT_EQ(c.row(2), "");
  EXPECT_EQ(c.row(3), Columns({{12, "Date:  3  7  2024"}, {36, "UTC Time:  14  59"}}));
  EXPECT_EQ(c.row(4), Columns({{12, "DR. Latitude: -33  30"}, {36, "DR. Longitude: -151  12"}}));
  EXPECT_EQ(c.row(5), "");
  EXPECT_EQ(c.row(6), Columns({{9, "BN"},
                               {18, "Star ID"},
                               {29, "Constell./Comm. Name"},
                               {51, "Altitude"},
                               {62, "Azimuth"}}));
  EXPECT_EQ(c.row(25), kHelp);
}

TEST(StarLocations, FirstPageUnderTheFixedHeader) {
  StarListConsole c;
  EXPECT_FALSE(c.run(RunProgram));
  ExpectHeader(c);
  EXPECT_EQ(c.row(7), ListRow("  1", "   1", "ALP AND  ALPHERATZ", "-85.71", "184.41"));
  EXPECT_EQ(c.row(23), ListRow(" 17", " 907", "ALP UMI  POLARIS", "-33.96", "359.48"));
  EXPECT_EQ(c.row(24), "");
  EXPECT_EQ(c.screen.viewportTop(), 7);
  EXPECT_EQ(c.screen.viewportBottom(), 24);
}

TEST(StarLocations, PageFiveAfterFivePgDn) {
  StarListConsole c;
  for (int i = 0; i < 5; ++i) c.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(c.run(RunProgram));
  ExpectHeader(c);
  EXPECT_EQ(c.row(7).substr(0, 10), "        86");
  ExpectStart(c.row(23), ListRow("102", " 474", "ALP MUS"));
  for (int r = 7; r <= 23; ++r) EXPECT_EQ(c.row(r).size(), 67u) << r;
}

TEST(StarLocations, LastPageEndsWithTheSun) {
  StarListConsole c;
  for (int i = 0; i < 11; ++i) c.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(c.run(RunProgram));
  ExpectHeader(c);
  ExpectStart(c.row(7), ListRow("188", " 867", "ALP PSA  FOMALHAUT"));
  ExpectStart(c.row(10), ListRow("191", "2001", "MERCURY"));
  ExpectStart(c.row(14), ListRow("195", "2005", "SATURN"));
  ExpectStart(c.row(15), ListRow("196", "2006", "MOON"));
  EXPECT_EQ(c.row(16), ListRow("197", "   0", "Almanac Entry", " +0.00", "  0.00"));
  EXPECT_EQ(c.row(17), ListRow("198", "   0", "", " +0.00", "  0.00"));
  EXPECT_EQ(c.row(18), ListRow("199", "   0", "", " +0.00", "  0.00"));
  EXPECT_EQ(c.row(19), ListRow("200", "2010", "SUN", "-49.50", "159.02"));
  for (int r = 20; r <= 24; ++r) EXPECT_EQ(c.row(r), "") << r;
}

// PgUp on page 0 and PgDn on page 11 change nothing on the screen: not even a
// redraw of the same rows.
TEST(StarLocations, PagingBeyondEitherEndLeavesTheScreenUntouched) {
  for (int pgDn : {0, 11}) {
    StarListConsole still, pushed;
    for (int i = 0; i < pgDn; ++i) {
      still.keyboard.key(keys::kPageDown);
      pushed.keyboard.key(keys::kPageDown);
    }
    pushed.keyboard.key(pgDn == 0 ? keys::kPageUp : keys::kPageDown);
    EXPECT_FALSE(still.run(RunProgram));
    EXPECT_FALSE(pushed.run(RunProgram));
    EXPECT_EQ(pushed.screen.dump(), still.screen.dump());
    EXPECT_EQ(pushed.screen.version(), still.screen.version()) << pgDn;
  }
}

TEST(StarLocations, PgUpComesBackAndOtherKeysAreIgnored) {
  StarListConsole first, back;
  back.keyboard.key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageUp).key(keys::kPageUp);
  back.keyboard.key("a").key(keys::kUp).key(keys::functionKey(1)).key("\r");
  EXPECT_FALSE(first.run(RunProgram));
  EXPECT_FALSE(back.run(RunProgram));
  EXPECT_EQ(back.screen.dump(), first.screen.dump());
}

TEST(StarLocations, XGoesBackToTheMenuWithoutTheViewport) {
  for (const char* x : {"x", "X"}) {
    StarListConsole c;
    c.keyboard.key(keys::kPageDown).key(x);
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(4), testing::At(26, "Sextavo Program (V 2.0)"));
    EXPECT_EQ(c.screen.viewportTop(), 1);
    EXPECT_EQ(c.screen.viewportBottom(), 25);
  }
}

TEST(StarLocations, AYearWithoutPlanetDataShowsJupiterAndSaturnWithoutAPlace) {
  StarListConsole c("2250");
  for (int i = 0; i < 11; ++i) c.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(2),
            "     Jupiter and Saturn are not available for 2250: no planet file yr-2250.dat");
  EXPECT_EQ(c.row(3), Columns({{12, "Date:  3  7  2250"}, {36, "UTC Time:  14  59"}}));
  EXPECT_EQ(c.row(13), ListRow("194", "2004", "JUPITER"));
  EXPECT_EQ(c.row(14), ListRow("195", "2005", "SATURN"));
  EXPECT_EQ(c.row(12).size(), 67u);  // Mars has its place
}

// What the almanac found wrong stands whole on the header's row: a damaged
// planet file's long report in short, a star cache that could not be
// written as it is.
TEST(StarLocations, TheAlmanacsReportStandsWholeOnTheHeadersRow) {
  const struct {
    const char* what;
    const char* planetFile;  // the working directory's yr-2020.dat, or none
    bool starCacheIsAFolder;
    std::string row2;
  } cases[] = {
      {"a damaged planet file", "", false,
       "     Jupiter and Saturn are not available for 2024: yr-2020.dat cannot be used"},
      {"a coefficient far too large", "2458849.5\r\n1e300\r\n", false,
       "     Jupiter and Saturn are not available for 2024: yr-2020.dat cannot be used"},
      {"a star cache that cannot be written", nullptr, true,
       "     Star.fle could not be written: Is a directory"},
      {"both: the planet file first", "", true,
       "     Jupiter and Saturn are not available for 2024: yr-2020.dat cannot be used"},
  };
  for (const auto& c : cases) {
    StarListConsole list;
    if (c.planetFile) testing::WriteFile(list.directory.path() / "yr-2020.dat", c.planetFile);
    if (c.starCacheIsAFolder) std::filesystem::create_directory(list.directory.path() / "Star.fle");
    EXPECT_FALSE(list.run(RunProgram)) << c.what;
    EXPECT_EQ(list.row(2), c.row2) << c.what;
    EXPECT_LE(list.row(2).size(), 79u) << c.what;
    EXPECT_EQ(list.row(3), Columns({{12, "Date:  3  7  2024"}, {36, "UTC Time:  14  59"}}));
  }
}

}  // namespace
}  // namespace sextavo
