/*
 * Checks the constant tables behind the almanac, namely the Sun and planet series, the star
 * catalogue and the star magnitudes, against values typed in here. Block sizes come first, then
 * chosen rows are compared field by field. The planet test flattens terms and constants into
 * triples through Values and Constants, and the catalogue tests work on plain copies made by
 * ReadStarRows. The tests share no changing state and can run in any order. Rows, constants and
 * slots are counted from 1 in tables and messages, while the containers are indexed from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "starup/AlmanacDataTable.h"

namespace sextavo {
namespace {

// The block sizes of the theory: 50 Sun rows; Mercury 25, 18 and 14 term rows
// and 14 constants; Venus 20, 6, 5 and 66; Mars 60, 7, 29 and 82; 190 stars
// and the end row.
TEST(AlmanacDataTable, HoldsEveryBlockAndNothingElse) {
  EXPECT_EQ(kSunSeries.size(), 50u);
  const struct {
    const char* planet;
    // Both arrays keep the order longitude, latitude, radius, constants, so a failure prints two
    // lists of four that can be compared by position.
    std::array<std::size_t, 4> sizes, expected;
  } planets[] = {
      {"Mercury",
       {kMercurySeries.longitude.size(), kMercurySeries.latitude.size(),
        kMercurySeries.radius.size(), kMercurySeries.constants.size()},
       {25, 18, 14, 14}},
      {"Venus",
       {kVenusSeries.longitude.size(), kVenusSeries.latitude.size(), kVenusSeries.radius.size(),
        kVenusSeries.constants.size()},
       {20, 6, 5, 66}},
      {"Mars",
       {kMarsSeries.longitude.size(), kMarsSeries.latitude.size(), kMarsSeries.radius.size(),
        kMarsSeries.constants.size()},
       {60, 7, 29, 82}},
  };
  for (const auto& p : planets) EXPECT_EQ(p.sizes, p.expected) << p.planet;
  // The star tests below index up to element 190 without a range check, so they depend on this
  // size.
  EXPECT_EQ(kStarCatalogue.size(), 191u);
}

TEST(AlmanacDataTable, SunTellingRowsReadBackExactly) {
  struct Row {
    int row;
    std::array<double, 4> values;  // l, r, alpha, nu
  };
  // Rows 1 and 50 are the two ends of the series. A row lost or inserted in the middle shifts the
  // rows after it, so a checked row further down no longer matches.
  const Row rows[] = {{1, {403406, 0, 4.721964, 0.01621043}},
                      {2, {195207, -97597, 5.937458, 628.30348067}},
                      {8, {0, 941, 1.163, 0.00813}},
                      {12, {314, 309, 5.198, 7771.37715}},
                      {50, {10, -9, 2.55, 1572.084}}};
  for (const Row& row : rows) {
    // Row n is element n - 1: row 50 reads kSunSeries[49].
    const SunTerm& term = kSunSeries[static_cast<std::size_t>(row.row - 1)];
    const std::array<double, 4> values = {term.l, term.r, term.alpha, term.nu};
    // The comparison is exact on purpose. The same decimal literal gives the same double on both
    // sides, and a tolerance could hide a wrong last digit.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(values[k], row.values[k]) << "Sun row " << row.row;
  }
}

std::array<double, 3> Values(const PlanetTerm& term) { return {term.a, term.phi, term.nu}; }

// Takes three neighbouring constants, with first counted from 1 as in the labels: Constants(c, 12)
// reads elements 11, 12 and 13, which are C12, C13 and C14. first must lie between 1 and N - 2,
// since nothing checks it here. N is a template parameter because the planets' constant arrays
// differ in length.
template <std::size_t N>
std::array<double, 3> Constants(const std::array<double, N>& constants, std::size_t first) {
  return {constants[first - 1], constants[first], constants[first + 1]};
}

// The first and last rows of each series block and the constants, each
// three from the one named first.
TEST(AlmanacDataTable, PlanetTellingRowsAndConstantsReadBackExactly) {
  struct Row {
    const char* block;
    // values is what the table holds, expected what is typed here; both are a, phi, nu for a
    // series row, or three constants in a row.
    std::array<double, 3> values, expected;
  };
  const Row rows[] = {
      {"Mercury L first",
       Values(kMercurySeries.longitude.front()),
       {510728, 6.09670, 521757.52364}},
      {"Mercury L last", Values(kMercurySeries.longitude.back()), {137, 6.17, 271973.5}},
      {"Mercury B first", Values(kMercurySeries.latitude.front()), {680303, 3.82625, 260879.17693}},
      {"Mercury B last", Values(kMercurySeries.latitude.back()), {201, 2.92, 1826151.86}},
      {"Mercury R first", Values(kMercurySeries.radius.front()), {780141, 6.202782, 260878.753962}},
      {"Mercury R last", Values(kMercurySeries.radius.back()), {92, 2.6, 1565272.52}},
      {"C1 C2 C3", Constants(kMercurySeries.constants, 1), {4.4429839, 260881.4701279, 409894.2}},
      {"C12 C13 C14", Constants(kMercurySeries.constants, 12), {0.00093, 0.00043, 0.00014}},
      {"Venus L first", Values(kVenusSeries.longitude.front()), {423015, 4.722173, 1.600752}},
      {"Venus L last", Values(kVenusSeries.longitude.back()), {39, 0.85, 94377.98}},
      {"Venus B first", Values(kVenusSeries.latitude.front()), {590350, 1.759897, 102133.735253}},
      {"Venus B last", Values(kVenusSeries.latitude.back()), {7015, 3.3730, 2.2248}},
      {"Venus R first", Values(kVenusSeries.radius.front()), {2101, 2.828, 0.361}},
      {"Venus R last", Values(kVenusSeries.radius.back()), {37, 1.42, 39302.1}},
      {"V1 V2 V3", Constants(kVenusSeries.constants, 1), {3.2184413, 102135.2937764, 13539.7}},
      {"V56 V57 V58", Constants(kVenusSeries.constants, 56), {0.0994, 0.03351, 0.0013}},
      {"V64 V65 V66", Constants(kVenusSeries.constants, 64), {204265.69, 0.48, 0.2}},
      {"Mars L first", Values(kMarsSeries.longitude.front()), {424067, 4.725053, 1.599646}},
      {"Mars L last", Values(kMarsSeries.longitude.back()), {28, 2.09, -31489.48}},
      {"Mars B first", Values(kMarsSeries.latitude.front()), {32962, 1.67255, 1.77247}},
      {"Mars B last", Values(kMarsSeries.latitude.back()), {40, 0.42, 167028.67}},
      {"Mars R first", Values(kMarsSeries.radius.front()), {27946, 4.8846, 0.4677}},
      {"Mars R last", Values(kMarsSeries.radius.back()), {53, 0.9, -37386.04}},
      {"M1 M2 M3", Constants(kMarsSeries.constants, 1), {6.2458611, 33408.5620646, 186563.7}},
      {"M80 M81 M82", Constants(kMarsSeries.constants, 80), {0.0044, 0.0012, 0.002}},
  };
  for (const Row& row : rows) {
    for (int k = 0; k < 3; ++k) {
      // The number printed counts from 0, so value 1 is phi in a series row but V57 in the row V56
      // V57 V58.
      EXPECT_EQ(row.values[k], row.expected[k]) << row.block << " value " << k;
    }
  }
}

// A flat copy of one catalogue row. It owns its name as a std::string, so the tests can compare it
// with literals and cut prefixes from it. The defaults equal the contents demanded of the end row:
// number 0, no name, five zeros.
struct StarRow {
  int number = 0;
  std::string name;
  std::array<double, 5> values{};  // RA, Dec, pm RA, pm Dec, parallax
};

// Copies the catalogue in its own order, end row included, so slot n is element n - 1 of the
// result. The five values must stay in the order noted at StarRow, because the expected rows below
// are matched by position.
std::vector<StarRow> ReadStarRows() {
  std::vector<StarRow> rows;
  for (const StarCatalogueRow& r : kStarCatalogue) {
    const CatalogueStar& s = r.star;
    rows.push_back(
        {r.number,
         std::string(r.name),
         {s.rightAscensionDegrees, s.declinationDegrees, s.properMotionRaDegreesPerCentury,
          s.properMotionDecDegreesPerCentury, s.parallaxArcsec}});
  }
  return rows;
}

TEST(AlmanacDataTable, StarTellingRowsReadBackExactly) {
  const std::vector<StarRow> rows = ReadStarRows();
  struct Telling {
    // The slot is the place in the catalogue, while the number inside the row is a separate value
    // that is not unique: slot 17 carries 907, and slots 1 and 144 both carry 1. A star is
    // therefore looked up by slot here.
    int slot;
    StarRow row;
  };
  const Telling telling[] = {
      {1, {1, "ALP AND  ALPHERATZ", {2.096938, 29.090439, 0.004329, -0.004536, 0.024}}},
      {17, {907, "ALP UMI  POLARIS", {37.952933, 89.264089, 0.082821, -0.000422, 0.007}}},
      {59, {257, "ALP CMA  SIRIUS", {101.286963, -16.716108, -0.016029, -0.033481, 0.3751}}},
      {119, {538, "ALP CEN  RIGEL KENT.", {219.899521, -60.8354, -0.207608, 0.019425, 0.7516}}},
      {144, {1, "ETA OPH  SABIK", {257.594504, -15.72492, 0.00108, 0.00264, 0}}},
  };
  for (const Telling& t : telling) {
    const StarRow& row = rows[t.slot - 1];
    EXPECT_EQ(row.number, t.row.number) << "slot " << t.slot;
    EXPECT_EQ(row.name, t.row.name) << "slot " << t.slot;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(row.values[k], t.row.values[k]) << "slot " << t.slot;
  }
}

TEST(AlmanacDataTable, CatalogueEndsWithTheEndRowAndHasNoEarlierOne) {
  const std::vector<StarRow> rows = ReadStarRows();
  for (int slot = 1; slot <= 190; ++slot) {
    const StarRow& row = rows[slot - 1];
    // A positive number and a name in each of the 190 slots set the stars apart from the end row,
    // so a scan that stops at the first number 0 passes all of them.
    EXPECT_GT(row.number, 0) << "slot " << slot;
    EXPECT_FALSE(row.name.empty()) << "slot " << slot;
    EXPECT_LT(row.values[0], 360.0) << "slot " << slot;
    // The absolute value bounds the declination on both sides; Polaris, at 89.264089, shows how
    // near the limit a row may come.
    EXPECT_LT(std::abs(row.values[1]), 90.0) << "slot " << slot;
  }
  const StarRow& end = rows[190];
  EXPECT_EQ(end.number, 0);
  EXPECT_EQ(end.name, "");
  for (double value : end.values) EXPECT_EQ(value, 0.0);
}

// The blanks are padding that keeps the constellation at offset 4: "MU" needs two of them and "N"
// three. Collapsing them would break the substr(4, 3) in the next test.
TEST(AlmanacDataTable, StarNamesKeepTheirDoubleBlanks) {
  const std::vector<StarRow> rows = ReadStarRows();
  EXPECT_EQ(rows[35].name, "MU  LEP");
  EXPECT_EQ(rows[82].name, "N   VEL");
  EXPECT_EQ(rows[183].name, "ALP GRU  AL NA'IR");
  EXPECT_EQ(rows[189].name, "ALP PEG  MARKAB");
}

// A star's designation, the first seven characters of its name, is a letter
// (or letter code) with its component digit and the constellation's
// three-letter abbreviation: every abbreviation is one of the 88
// constellations' and no two stars share a designation. Body 25 is zeta
// Persei, body 54 beta Canis Majoris (Mirzam), body 67 beta Canis Minoris.
TEST(AlmanacDataTable, EveryDesignationNamesAConstellationAndOneStar) {
  const std::set<std::string> constellations = {
      "AND", "ANT", "APS", "AQR", "AQL", "ARA", "ARI", "AUR", "BOO", "CAE", "CAM", "CNC", "CVN",
      "CMA", "CMI", "CAP", "CAR", "CAS", "CEN", "CEP", "CET", "CHA", "CIR", "COL", "COM", "CRA",
      "CRB", "CRV", "CRT", "CRU", "CYG", "DEL", "DOR", "DRA", "EQU", "ERI", "FOR", "GEM", "GRU",
      "HER", "HOR", "HYA", "HYI", "IND", "LAC", "LEO", "LMI", "LEP", "LIB", "LUP", "LYN", "LYR",
      "MEN", "MIC", "MON", "MUS", "NOR", "OCT", "OPH", "ORI", "PAV", "PEG", "PER", "PHE", "PIC",
      "PSC", "PSA", "PUP", "PYX", "RET", "SGE", "SGR", "SCO", "SCL", "SCT", "SER", "SEX", "TAU",
      "TEL", "TRI", "TRA", "TUC", "UMA", "UMI", "VEL", "VIR", "VOL", "VUL"};
  // A set drops duplicates, so a size of 88 also proves that no abbreviation was typed twice.
  ASSERT_EQ(constellations.size(), 88u);
  const std::vector<StarRow> rows = ReadStarRows();
  std::map<std::string, int> slotOf;
  for (int slot = 1; slot <= 190; ++slot) {
    const std::string& name = rows[slot - 1].name;
    // Must stop the test rather than go on, as substr(4, 3) throws on a text shorter than four
    // characters. A name without a common name, such as "ZET PER", has exactly seven.
    ASSERT_GE(name.size(), 7u) << "slot " << slot;
    const std::string designation = name.substr(0, 7);
    EXPECT_TRUE(constellations.count(designation.substr(4, 3)))
        << "slot " << slot << ": " << designation;
    // When the designation is already in the map, emplace keeps the older entry, returns it in
    // first and sets added to false. The message can then name both slots.
    const auto [first, added] = slotOf.emplace(designation, slot);
    EXPECT_TRUE(added) << designation << " is slot " << first->second << " and slot " << slot;
  }
  EXPECT_EQ(rows[24].name, "ZET PER");
  EXPECT_EQ(rows[53].name, "BET CMA  MIRZAM");
  EXPECT_EQ(rows[66].name, "BET CMI");
}

// The stars' visual magnitudes from the Yale Bright Star Catalogue: the
// brightest and a few others by slot, and every one within the catalogue's
// range (Sirius -1.46 to the faintest of the 190, below the sixth magnitude).
TEST(AlmanacDataTable, StarMagnitudesAreTheBrightStarCataloguesInSlotOrder) {
  // One fewer than the catalogue has rows, because the end row has no magnitude. Element i belongs
  // to slot i + 1.
  EXPECT_EQ(kStarMagnitudes.size(), 190u);
  EXPECT_EQ(kStarMagnitudes[0], 2.06);     // Alpheratz
  EXPECT_EQ(kStarMagnitudes[16], 2.02);    // Polaris
  EXPECT_EQ(kStarMagnitudes[24], 2.85);    // zeta Persei
  EXPECT_EQ(kStarMagnitudes[58], -1.46);   // Sirius
  EXPECT_EQ(kStarMagnitudes[66], 2.90);    // beta Canis Minoris
  EXPECT_EQ(kStarMagnitudes[118], -0.01);  // Rigil Kentaurus
  EXPECT_EQ(kStarMagnitudes[143], 2.43);   // Sabik
  int brightest = 0, atMost25 = 0;
  for (int i = 0; i < 190; ++i) {
    EXPECT_GE(kStarMagnitudes[i], -1.46) << "slot " << i + 1;
    EXPECT_LT(kStarMagnitudes[i], 6.5) << "slot " << i + 1;
    // Smaller means brighter. The strict comparison keeps the earlier slot on a tie, and the
    // search must end at element 58, which is slot 59, Sirius.
    if (kStarMagnitudes[i] < kStarMagnitudes[brightest]) brightest = i;
    if (kStarMagnitudes[i] <= 2.5) ++atMost25;
  }
  EXPECT_EQ(brightest, 58);
  // The count covers the whole table, so it also notices a wrong value in a slot not checked
  // singly, if that value crosses 2.5. A magnitude of exactly 2.5 is counted.
  EXPECT_EQ(atMost25, 86);
}

}  // namespace
}  // namespace sextavo
