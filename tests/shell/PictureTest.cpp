#include <gtest/gtest.h>

#include <limits>

#include "shell/Picture.h"

namespace sextavo {
namespace {

struct PictureCase {
  const char* picture;
  double value;
  const char* expected;
};

class PictureNumbers : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureNumbers, FormatsOneValue) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(FormatPicture(c.picture, {c.value}), c.expected) << c.picture << " with " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PictureNumbers,
    ::testing::Values(
        PictureCase{"The intercept is      ####.# nm ", 5.26, "The intercept is         5.3 nm "},
        PictureCase{"The azimuth is         ###.# Deg", 359.96, "The azimuth is         360.0 Deg"},
        PictureCase{" Deg  ##.# min", 30, " Deg  30.0 min"},
        PictureCase{"##.#", 0.24, " 0.2"},    // a 0 before the point below 1
        PictureCase{"##.#", 123.45, "****"},  // too wide: the field filled with *
        PictureCase{"##.#", 0.25, " 0.3"},    // a half away from zero
        PictureCase{"##.#", -0.25, "-0.3"},
        PictureCase{"###.##", 12.345, " 12.35"},  // 12.345 is a little above in binary
        PictureCase{"+##", 5, " +5"}, PictureCase{"+##", 0, " +0"}, PictureCase{"+##", -12, "-12"},
        PictureCase{"+##", 12, "+12"}, PictureCase{"+##", 100, "***"},
        PictureCase{"+##", -0.0, " -0"},  // a south latitude under one degree
        PictureCase{"###", -5, " -5"},
        PictureCase{"##", -15, "**"},  // the minus needs its own position
        PictureCase{"+##", 1e308, "***"}, PictureCase{"###.#", -1e308, "*****"},
        PictureCase{"+##", std::numeric_limits<double>::infinity(), "***"},
        PictureCase{"##.#", std::numeric_limits<double>::quiet_NaN(), "****"},
        PictureCase{"+##.##", -3.14159, " -3.14"}, PictureCase{"####", 907, " 907"},
        PictureCase{"Distance ####.# nm", 1200, "Distance 1200.0 nm"}));

TEST(Picture, FillsFieldsLeftToRightAndStopsAfterTheLastValue) {
  EXPECT_EQ(FormatPicture("The present date is ##/##/####", {3, 7, 2024}),
            "The present date is  3/ 7/2024");
  EXPECT_EQ(FormatPicture("## : ##", {6, 5}), " 6 :  5");
  // After the last value the literal text up to the next field is written.
  EXPECT_EQ(FormatPicture("## : ##    Sunrise/Set", {6}), " 6 : ");
}

TEST(Picture, TextFieldsAreCutOrPaddedToTheirWidth) {
  EXPECT_EQ(FormatPicture("Moon is ## %, \\      \\", {42, "waxing"}), "Moon is 42 %, waxing  ");
  EXPECT_EQ(FormatPicture("[\\      \\]", {"waxing crescent"}), "[waxing c]");
}

TEST(Picture, PlusWithoutADigitFieldIsText) {
  EXPECT_EQ(FormatPicture("a + b ##", {3}), "a + b  3");
}

}  // namespace
}  // namespace sextavo
