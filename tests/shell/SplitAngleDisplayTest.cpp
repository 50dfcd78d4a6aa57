// Degrees and minutes (or hours and minutes) on every screen: minutes that
// the picture would round to 60 carry into the degrees or hours.

#include <gtest/gtest.h>

#include <string>

#include "platform/Screen.h"
#include "shell/Console.h"
#include "shell/Picture.h"

namespace sextavo {
namespace {

TEST(PictureDecimals, CountsTheDecimalsOfTheNamedField) {
  EXPECT_EQ(PictureDecimals(" Deg  ##.# min"), 1);
  EXPECT_EQ(PictureDecimals(" Deg    ##.## min"), 2);
  EXPECT_EQ(PictureDecimals("+##"), 0);
  EXPECT_EQ(PictureDecimals("EXPECT TRANSIT AT ## Hr ##.# min UTC Time", 0), 0);
  EXPECT_EQ(PictureDecimals("EXPECT TRANSIT AT ## Hr ##.# min UTC Time", 1), 1);
  EXPECT_EQ(PictureDecimals("## : ##", 1), 0);
  EXPECT_EQ(PictureDecimals("\\      \\ ###.#", 0), 1) << "a text field is no numeric field";
  EXPECT_EQ(PictureDecimals("no field", 0), 0);
}

std::string Written(std::string_view degreesPicture, std::string_view minutesPicture,
                    double angle) {
  Screen screen;
  WriteSplitAngle(screen, degreesPicture, minutesPicture, angle);
  return screen.trimmedRow(1);
}

std::string Written(std::string_view picture, double angle) {
  Screen screen;
  WriteSplitAnglePicture(screen, picture, angle);
  return screen.trimmedRow(1);
}

// 59.96 minutes is the smallest minute text of the table that shows as 60.0
// without the carry; 59.94 stays as it is.
TEST(WriteSplitAngle, MinutesOfFiftyNineNinetySixCarryOnEachKindOfDisplay) {
  const double north = 40 + 59.96 / 60;
  const double south = -(69 + 59.96 / 60);
  // The DR carried forward, two pictures.
  EXPECT_EQ(Written("The new DR Lat is           +##", " Deg  ##.# min", north),
            "The new DR Lat is           +41 Deg   0.0 min");
  EXPECT_EQ(Written("The new DR Lat is           +##", " Deg  ##.# min", south),
            "The new DR Lat is           -70 Deg   0.0 min");
  EXPECT_EQ(Written("The new DR Long is         +###", " Deg  ##.# min", 179 + 59.96 / 60),
            "The new DR Long is         +180 Deg   0.0 min");
  EXPECT_EQ(Written("The new DR Lat is           +##", " Deg  ##.# min", 40 + 59.94 / 60),
            "The new DR Lat is           +40 Deg  59.9 min");
  // The fix.
  EXPECT_EQ(Written("The Latitude is        +##", " Deg    ##.# min", north),
            "The Latitude is        +41 Deg     0.0 min");
  EXPECT_EQ(Written("The Longitude is      +###", " Deg    ##.# min", -(29 + 59.96 / 60)),
            "The Longitude is       -30 Deg     0.0 min");
  // A hemisphere under one degree keeps its sign when it carries.
  EXPECT_EQ(Written("The Latitude is        +##", " Deg    ##.# min", -59.96 / 60),
            "The Latitude is         -1 Deg     0.0 min");
  // Dead reckoning of the sailings, one picture.
  EXPECT_EQ(Written("Destination latitude          +##  Deg ##.# min", north),
            "Destination latitude          +41  Deg  0.0 min");
  EXPECT_EQ(Written("Destination longitude        +###  Deg ##.# min", -(9 + 59.96 / 60)),
            "Destination longitude         -10  Deg  0.0 min");
  // Noon sights: the result screens and the expected transit in hours.
  EXPECT_EQ(Written("The Latitude fix is          +## deg, ##.# min", north),
            "The Latitude fix is          +41 deg,  0.0 min");
  EXPECT_EQ(Written("The Longitude fix is            ### deg, ##.# min", 7 + 59.96 / 60),
            "The Longitude fix is              8 deg,  0.0 min");
  EXPECT_EQ(Written("EXPECT TRANSIT AT ## Hr ##.# min UTC Time", 11 + 59.96 / 60),
            "EXPECT TRANSIT AT 12 Hr  0.0 min UTC Time");
  EXPECT_EQ(Written("EXPECT TRANSIT AT ## Hr ##.# min UTC Time", 23 + 59.96 / 60),
            "EXPECT TRANSIT AT 24 Hr  0.0 min UTC Time");
  // Whole minutes round at the half minute.
  EXPECT_EQ(Written("## : ##", 5 + 59.6 / 60), " 6 :  0");
  EXPECT_EQ(Written("## : ##", 5 + 59.4 / 60), " 5 : 59");
}

}  // namespace
}  // namespace sextavo
