#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "starup/AlmanacDataTable.h"

namespace sextavo {
namespace {

// Values per block, in the order the almanac reads them.
constexpr std::size_t kSunValues = 50 * 4;
constexpr std::size_t kMercuryValues = (25 + 18 + 14) * 3 + 14;
constexpr std::size_t kVenusValues = (20 + 6 + 5) * 3 + 66;
constexpr std::size_t kMarsValues = (60 + 7 + 29) * 3 + 82;
constexpr std::size_t kStarRowValues = 7;

std::vector<double> ReadNumbers(AlmanacDataReader& reader, std::size_t count) {
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) values.push_back(reader.number());
  return values;
}

TEST(AlmanacDataTable, HoldsEveryBlockAndNothingElse) {
  EXPECT_EQ(AlmanacDataTable().size(),
            kSunValues + kMercuryValues + kVenusValues + kMarsValues + 191 * kStarRowValues);
}

TEST(AlmanacDataTable, SunTellingRowsReadBackExactly) {
  struct Row {
    int row;
    std::array<double, 4> values;  // l, r, alpha, nu
  };
  const Row rows[] = {{1, {403406, 0, 4.721964, 0.01621043}},
                      {2, {195207, -97597, 5.937458, 628.30348067}},
                      {8, {0, 941, 1.163, 0.00813}},
                      {12, {314, 309, 5.198, 7771.37715}},
                      {50, {10, -9, 2.55, 1572.084}}};
  AlmanacDataReader reader;
  const std::vector<double> sun = ReadNumbers(reader, kSunValues);
  for (const Row& row : rows) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(sun[(row.row - 1) * 4 + k], row.values[k]) << "Sun row " << row.row;
    }
  }
}

// The first and last rows of each series block and every constant block, at
// their offsets from the start of the planet blocks.
TEST(AlmanacDataTable, PlanetTellingRowsAndConstantsReadBackExactly) {
  struct Row {
    const char* block;
    std::size_t offset;  // values from the end of the Sun block
    std::array<double, 3> values;
  };
  constexpr std::size_t kVenus = kMercuryValues;
  constexpr std::size_t kMars = kMercuryValues + kVenusValues;
  const Row rows[] = {
      {"Mercury L first", 0, {510728, 6.09670, 521757.52364}},
      {"Mercury L last", 24 * 3, {137, 6.17, 271973.5}},
      {"Mercury B first", 25 * 3, {680303, 3.82625, 260879.17693}},
      {"Mercury B last", 42 * 3, {201, 2.92, 1826151.86}},
      {"Mercury R first", 43 * 3, {780141, 6.202782, 260878.753962}},
      {"Mercury R last", 56 * 3, {92, 2.6, 1565272.52}},
      {"C1 C2 C3", 57 * 3, {4.4429839, 260881.4701279, 409894.2}},
      {"C12 C13 C14", 57 * 3 + 11, {0.00093, 0.00043, 0.00014}},
      {"Venus L first", kVenus, {423015, 4.722173, 1.600752}},
      {"Venus L last", kVenus + 19 * 3, {39, 0.85, 94377.98}},
      {"Venus B first", kVenus + 20 * 3, {590350, 1.759897, 102133.735253}},
      {"Venus B last", kVenus + 25 * 3, {7015, 3.3730, 2.2248}},
      {"Venus R first", kVenus + 26 * 3, {2101, 2.828, 0.361}},
      {"Venus R last", kVenus + 30 * 3, {37, 1.42, 39302.1}},
      {"V1 V2 V3", kVenus + 31 * 3, {3.2184413, 102135.2937764, 13539.7}},
      {"V56 V57 V58", kVenus + 31 * 3 + 55, {0.0994, 0.03351, 0.0013}},
      {"V64 V65 V66", kVenus + 31 * 3 + 63, {204265.69, 0.48, 0.2}},
      {"Mars L first", kMars, {424067, 4.725053, 1.599646}},
      {"Mars L last", kMars + 59 * 3, {28, 2.09, -31489.48}},
      {"Mars B first", kMars + 60 * 3, {32962, 1.67255, 1.77247}},
      {"Mars B last", kMars + 66 * 3, {40, 0.42, 167028.67}},
      {"Mars R first", kMars + 67 * 3, {27946, 4.8846, 0.4677}},
      {"Mars R last", kMars + 95 * 3, {53, 0.9, -37386.04}},
      {"M1 M2 M3", kMars + 96 * 3, {6.2458611, 33408.5620646, 186563.7}},
      {"M80 M81 M82", kMars + 96 * 3 + 79, {0.0044, 0.0012, 0.002}},
  };
  AlmanacDataReader reader;
  ReadNumbers(reader, kSunValues);
  const std::vector<double> planets =
      ReadNumbers(reader, kMercuryValues + kVenusValues + kMarsValues);
  for (const Row& row : rows) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(planets[row.offset + k], row.values[k]) << row.block << " value " << k;
    }
  }
}

struct StarRow {
  int number = 0;
  std::string name;
  std::array<double, 5> values{};  // RA, Dec, pm RA, pm Dec, parallax
};

std::vector<StarRow> ReadStarRows() {
  AlmanacDataReader reader;
  ReadNumbers(reader, kSunValues + kMercuryValues + kVenusValues + kMarsValues);
  std::vector<StarRow> rows;
  for (int slot = 1; slot <= 191; ++slot) {
    StarRow row;
    row.number = static_cast<int>(reader.number());
    row.name = std::string(reader.text());
    for (double& value : row.values) value = reader.number();
    rows.push_back(row);
  }
  return rows;
}

TEST(AlmanacDataTable, StarTellingRowsReadBackExactly) {
  const std::vector<StarRow> rows = ReadStarRows();
  struct Telling {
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
    EXPECT_GT(row.number, 0) << "slot " << slot;
    EXPECT_FALSE(row.name.empty()) << "slot " << slot;
    EXPECT_LT(row.values[0], 360.0) << "slot " << slot;
    EXPECT_LT(std::abs(row.values[1]), 90.0) << "slot " << slot;
  }
  const StarRow& end = rows[190];
  EXPECT_EQ(end.number, 0);
  EXPECT_EQ(end.name, "");
  for (double value : end.values) EXPECT_EQ(value, 0.0);
}

TEST(AlmanacDataTable, StarNamesKeepTheirDoubleBlanks) {
  const std::vector<StarRow> rows = ReadStarRows();
  EXPECT_EQ(rows[35].name, "MU  LEP");
  EXPECT_EQ(rows[82].name, "N   VEL");
  EXPECT_EQ(rows[183].name, "ALP GRU  AL NA'IR");
  EXPECT_EQ(rows[189].name, "ALP PEG  MARKAB");
}

}  // namespace
}  // namespace sextavo
