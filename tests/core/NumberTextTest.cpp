#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/NumberText.h"

namespace sextavo {
namespace {

struct ParseCase {
  const char* text;
  NumberTextResult result;
  double value;
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsOrRefuses) {
  const ParseCase& c = GetParam();
  double value = -999;
  EXPECT_EQ(ParseNumberText(c.text, value), c.result) << c.text;
  if (c.result == NumberTextResult::kNumber) {
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, ParseNumber,
                         ::testing::Values(ParseCase{"12.3045", NumberTextResult::kNumber, 12.3045},
                                           ParseCase{"  -33.5  ", NumberTextResult::kNumber, -33.5},
                                           ParseCase{"+8", NumberTextResult::kNumber, 8},
                                           ParseCase{".5", NumberTextResult::kNumber, 0.5},
                                           ParseCase{"-.25", NumberTextResult::kNumber, -0.25},
                                           ParseCase{"5.", NumberTextResult::kNumber, 5},
                                           ParseCase{"7.199999999999999D-02",
                                                     NumberTextResult::kNumber,
                                                     0.07199999999999999},
                                           ParseCase{"1.5e3", NumberTextResult::kNumber, 1500},
                                           ParseCase{"2E+2", NumberTextResult::kNumber, 200},
                                           ParseCase{"1d-400", NumberTextResult::kNumber, 0},
                                           ParseCase{"", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"abc", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"12,5", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"1.2.3", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"-", NumberTextResult::kNotANumber, 0},
                                           ParseCase{".", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"1e", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"inf", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"nan", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"0x10", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"1 2", NumberTextResult::kNotANumber, 0},
                                           ParseCase{"1e400", NumberTextResult::kOutOfRange, 0},
                                           ParseCase{"-1D999", NumberTextResult::kOutOfRange, 0}));

TEST(FileNumberText, ReadsBackToTheSameValue) {
  const double values[] = {
      0, 12.3f, 40.5, -12.25, 2460370, -3.5f, 135, 0.072, 1e-7, -29.738888888888887, 2451544.5};
  for (double v : values) {
    std::string text = FileNumberText(v);
    EXPECT_EQ(text.find(' '), std::string::npos) << text;
    EXPECT_LE(text.size(), 23u);
    double back = 0;
    ASSERT_EQ(ParseNumberText(text, back), NumberTextResult::kNumber) << text;
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-15) << text;
  }
  EXPECT_EQ(FileNumberText(12.3f), "12.30000019073486");
  EXPECT_EQ(FileNumberText(-3.5f), "-3.5");
  EXPECT_EQ(FileNumberText(200), "200");
  EXPECT_EQ(FileNumberText(0), "0");
  EXPECT_EQ(FileNumberText(-0.0), "0");
}

// The file text is printf's %.16g, character for character, over every range
// of magnitude, ties and values that round up to the next power of ten.
TEST(FileNumberText, IsPrintfsSixteenSignificantDigits) {
  auto printf16 = [](double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.16g", v);
    return std::string(buffer) == "-0" ? std::string("0") : std::string(buffer);
  };
  std::vector<double> values = {1e-4,
                                9.9999999999999991e-5,
                                1e16,
                                9999999999999999.0,
                                9.9999999999999995e15,
                                0.99999999999999994,
                                1.0000000000000002,
                                0.5,
                                2.5,
                                0.125,
                                359.99999999999994,
                                360,
                                1e-300,
                                1e300,
                                123456789012345678.0,
                                0.1,
                                0.3,
                                2460376.6249884259,
                                -89.99999999999999,
                                4503599627370497.5,
                                9007199254740993.0};
  std::mt19937_64 random(20240307);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 200000; ++i) {
    // Magnitudes from 1e-6 to 1e18, and every bit pattern of the mantissa.
    double v = std::pow(10.0, -6 + 24 * unit(random)) * (i % 2 ? -1 : 1);
    values.push_back(v);
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::round(v * 1e6) / 1e6);
  }
  for (double v : values) ASSERT_EQ(FileNumberText(v), printf16(v)) << std::hexfloat << v;
}

// The values where a hand-made %.16g goes wrong, each with its negative:
// powers of ten and their neighbours, ties at the sixteenth digit, values
// that round up to the next power of ten, both ends of the fixed form (1e-4
// and 1e16), integers around 2^53, subnormals, the largest and smallest
// doubles and random bit patterns.
std::vector<double> HardValues() {
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::denorm_min(),
                                2 * std::numeric_limits<double>::denorm_min(),
                                std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::nextafter(std::numeric_limits<double>::max(), 0.0),
                                std::numeric_limits<double>::epsilon()};
  const auto withNeighbours = [&values](const std::string& text) {
    // strtod, not stod: the smallest powers of ten are subnormal.
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v)) return;
    values.push_back(v);
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
  };
  for (int k = -323; k <= 308; ++k) {
    withNeighbours("1e" + std::to_string(k));
    // 9.9999999999999995 x 10^k and its neighbours: sixteen nines, or the
    // next power of ten.
    withNeighbours("9.9999999999999995e" + std::to_string(k));
    withNeighbours("1.0000000000000005e" + std::to_string(k));
  }
  std::mt19937_64 random(20250307);
  // Exact ties at the sixteenth digit: a sixteen-digit whole number and a half
  // (below 2^52, where halves are exact), rounded to the even digit.
  std::uniform_int_distribution<std::uint64_t> sixteenDigits(1000000000000000ULL,
                                                             4503599627370495ULL);
  for (int i = 0; i < 20000; ++i)
    values.push_back(static_cast<double>(sixteenDigits(random)) + 0.5);
  for (std::uint64_t k = 0; k < 64; ++k)
    values.push_back(1000000000000000.5 + static_cast<double>(k));
  // Whole numbers around 2^53 and around 1e15 and 1e16, where the digits and
  // the form change.
  for (double centre : {9007199254740992.0, 1e15, 1e16, 9999999999999998.0}) {
    for (int k = -300; k <= 300; ++k) values.push_back(centre + k);
  }
  // The subnormals and random bit patterns of every finite double.
  std::uniform_int_distribution<std::uint64_t> subnormal(1, (1ULL << 52) - 1);
  for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(subnormal(random)));
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 300000; ++i) {
    const double v = std::bit_cast<double>(bits(random));
    if (std::isfinite(v)) values.push_back(v);
  }
  const std::size_t positive = values.size();
  for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
  return values;
}

TEST(FileNumberText, IsPrintfsSixteenSignificantDigitsOnHardValues) {
  char buffer[64];
  for (double v : HardValues()) {
    std::snprintf(buffer, sizeof buffer, "%.16g", v);
    // "0" for negative zero: the file text has no signed zero.
    const std::string expected = std::string(buffer) == "-0" ? "0" : buffer;
    ASSERT_EQ(FileNumberText(v), expected) << std::hexfloat << v;
  }
}

TEST(PlainNumber, HasASignPositionAndATrailingBlank) {
  EXPECT_EQ(PlainWhole(3), " 3 ");
  EXPECT_EQ(PlainWhole(-3), "-3 ");
  EXPECT_EQ(PlainWhole(0), " 0 ");
  EXPECT_EQ(PlainSingle(0.5f), " .5 ");
  EXPECT_EQ(PlainSingle(-0.25f), "-.25 ");
  EXPECT_EQ(PlainSingle(12.3f), " 12.3 ");
  EXPECT_EQ(PlainSingle(15000000.0f), " 1.5E+07 ");
  EXPECT_EQ(PlainDouble(2460370.5), " 2460370.5 ");
  EXPECT_EQ(PlainDouble(0.1), " .1 ");
  EXPECT_EQ(PlainDouble(1.5e17), " 1.5D+17 ");
}

TEST(SignedRoundedText, SignsAllButWhatShowsAsZero) {
  EXPECT_EQ(SignedRoundedText(0.0712, 2), "+0.07");
  EXPECT_EQ(SignedRoundedText(-0.05, 2), "-0.05");
  EXPECT_EQ(SignedRoundedText(-0.004, 2), "0.00");
  EXPECT_EQ(SignedRoundedText(0.004, 2), "0.00");
  EXPECT_EQ(SignedRoundedText(0.0, 2), "0.00");
  EXPECT_EQ(SignedRoundedText(-0.0, 2), "0.00");
  EXPECT_EQ(SignedRoundedText(0.005, 2), "+0.01");  // a half away from zero
  EXPECT_EQ(SignedRoundedText(-12.345, 1), "-12.3");
}

}  // namespace
}  // namespace sextavo
