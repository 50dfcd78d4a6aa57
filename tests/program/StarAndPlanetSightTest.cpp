// Star and planet sights through menu choice 5. The sextant readings are made
// by tools/make_sight_readings.py from an independent ephemeris
// (python3-ephem) for an observer exactly at the DR, 40 N 30 W, at 21h UT on
// 7 March 2024, with the corrections of a star (8 ft height of eye, standard
// air): the intercepts must come out near zero and the azimuths as the
// ephemeris has them.

#include <gtest/gtest.h>

#include "Program.h"
#include "ScriptedConsole.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

void Sight(ScriptedConsole& c, const char* year, const char* sextant, const char* body) {
  c.keyboard.key("5").key("y");
  c.keyboard.key("n").line(std::string("3,7,") + year).line("21");
  c.keyboard.line("100").line("40").line("30");
  c.keyboard.line(sextant).line("");
  c.keyboard.key("1").line(body);
}

double Intercept(const ScriptedConsole& c, int row) {
  const std::string line = c.row(row);
  EXPECT_EQ(line.substr(0, 41), At(20, "The intercept is      "));
  double miles = std::stod(line.substr(41, 6));
  return line.substr(47) == " nm Away" ? miles : -miles;
}

struct SightCase {
  const char* sextant;
  const char* body;
  const char* name;
  const char* azimuthLine;
  double tolerance;  // nautical miles: the almanac's limit for the body
};

TEST(StarAndPlanetSight, ReducesAgainstTheIndependentEphemeris) {
  const SightCase cases[] = {
      {"32.2901", "59", "ALP CMA  SIRIUS", "The azimuth is         168.1 Deg", 0.05},
      {"39.1928", "194", "JUPITER", "The azimuth is         255.1 Deg", 0.15},
  };
  for (const auto& s : cases) {
    ScriptedConsole c;
    Sight(c, "2024", s.sextant, s.body);
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(4), At(32, s.name));
    EXPECT_NEAR(Intercept(c, 7), 0.0, s.tolerance) << s.name;
    EXPECT_EQ(c.row(8), At(20, s.azimuthLine));
    EXPECT_EQ(c.row(12), At(20, "Do you want to store these data? (y/n)"));
  }
}

TEST(StarAndPlanetSight, RefusesJupiterAndSaturnWithoutAPlanetFile) {
  ScriptedConsole c;
  Sight(c, "2250", "39.1928", "194");
  c.keyboard.line("195").line("197").line("-3").line("201").line("193");
  EXPECT_FALSE(c.run(RunProgram));
  // After the refusals Mars, from the built-in series, still reduces.
  EXPECT_EQ(c.row(4), At(32, "MARS"));
  EXPECT_EQ(c.row(12), At(20, "Do you want to store these data? (y/n)"));
}

TEST(StarAndPlanetSight, RefusalsNameTheProblemAndAskAgain) {
  ScriptedConsole c;
  Sight(c, "2250", "39.1928", "194");
  c.keyboard.line("197").line("0");
  EXPECT_FALSE(c.run(RunProgram));
  int prompt = c.find("Body# (Sun=200, Stars 1-195, Moon=196): 194");
  ASSERT_GT(prompt, 0);
  EXPECT_EQ(c.row(prompt + 1),
            "     Jupiter and Saturn are not available for 2250: no planet file yr-2250.dat");
  EXPECT_EQ(c.row(prompt + 2), At(16, "Body# (Sun=200, Stars 1-195, Moon=196): 197"));
  EXPECT_EQ(c.row(prompt + 3),
            "     There is no body with this number: stars are 1-190, planets 191-195.");
  EXPECT_EQ(c.row(prompt + 5), At(20, "No default value for this entry!"));
}

}  // namespace
}  // namespace sextavo
