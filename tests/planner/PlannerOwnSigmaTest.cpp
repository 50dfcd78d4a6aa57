// The planner's ellipses with the navigator's own sigmas of the kinds of
// sight, learned from the sight log: the sets are chosen by their geometry
// as before, their ellipses take the sigmas, and the screen says which.

#include <gtest/gtest.h>

#include "PlannerTestSupport.h"
#include "Program.h"
#include "planner/PlannerText.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogSamples.h"
#include "sightmath/LineErrorModel.h"

namespace sextavo::testing {
namespace {

TEST(PlannerOwnSigma, TheEllipsesOfTheSetsTakeEachKindsOwnSigma) {
  const TwilightPlan plain = ChannelEvening();
  PlannerAlmanac a;
  const std::vector<KindSigma> own = {{SightKind::kPlanet, 2.0, 12}, {SightKind::kStar, 0.5, 24}};
  const TwilightPlan learned =
      PlanTwilight({DateOfNumbers(2026, 12, 25), 50.5, 4, Twilight::kEvening}, a.almanac, own);
  ASSERT_TRUE(plain.bestThree && learned.bestThree && plain.bestFour && learned.bestFour);
  // The same sets: they are chosen by their geometry alone.
  EXPECT_EQ(learned.bestThree->members, plain.bestThree->members);
  EXPECT_EQ(learned.bestFour->members, plain.bestFour->members);
  for (const BodySet* set : {&*learned.bestThree, &*learned.bestFour}) {
    std::vector<double> azimuths, sigmas;
    for (std::size_t i : set->members) {
      const Candidate& c = learned.candidates[i];
      azimuths.push_back(c.azimuthDegrees);
      sigmas.push_back(c.body <= 190 ? 0.5 : c.body <= 195 ? 2.0 : 1.0);
    }
    EXPECT_EQ(set->figures.independent.semiMajorNm,
              AssumedErrorEllipse(azimuths, sigmas).semiMajorNm);
    EXPECT_EQ(set->figures.commonError.semiMinorNm,
              AssumedCommonErrorEllipse(azimuths, sigmas).semiMinorNm);
  }
  EXPECT_EQ(SetFiguresHeading(plain).substr(0, 26), "  95 % ellipses, 1' lines:");
  EXPECT_EQ(SetFiguresHeading(learned).substr(0, 27), "  95 % ellipses, own sigma:");
  EXPECT_EQ(OwnSigmaLine(plain), "");
  bool moon = false;
  for (const Candidate& c : learned.candidates) moon |= c.isMoon;
  EXPECT_EQ(OwnSigmaLine(learned),
            std::string("  Sigma: your planet 2.0' (12 sights), star 0.5' (24 sights)") +
                (moon ? ", else 1'." : "."));
}

// Ten star sights at known positions in the sight log: the screen says
// the stars' lines take their sigma, on the row under the title.
TEST(PlannerOwnSigma, TheScreenSaysWhichSigmaTheEllipsesTake) {
  PlannerConsole c;
  const double errors[] = {0.3, -0.2, 0.5, 0.1, -0.4, 0.2, 0.0, 0.6, -0.1, 0.2};
  for (int n = 1; n <= 10; ++n) {
    LoggedSight s = StarSight(n);
    s.known = KnownPositionError{{40, -12}, errors[n - 1]};
    ASSERT_TRUE(LogSight(c.directory.path() / kSightLogFileName, s, {}).ok());
  }
  ASSERT_FALSE(c.run([](Platform& p) { RunProgram(p); }));
  EXPECT_EQ(c.row(1), At(30, "TWILIGHT STAR PLANNER"));
  EXPECT_TRUE(c.row(2).starts_with("  Sigma: your star 0.3' (10 sights)")) << c.row(2);
  EXPECT_TRUE(c.row(8).starts_with("  95 % ellipses, own sigma:")) << c.row(8);
}

}  // namespace
}  // namespace sextavo::testing
