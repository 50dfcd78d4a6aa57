// A navigator whose Sun lower-limb sights read 0.8' high works two series
// of sights at known positions (tools/make_personal_error_series.py, made
// with python3-ephem): the known positions at the fixes give each sight its
// error, the log learns the personal error from them, and the next
// lower-limb sight is offered its correction.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PersonalErrorSeries.h"
#include "Program.h"
#include "ScriptedConsole.h"
#include "sightlog/SightLog.h"
#include "sightmath/RegisterFile.h"
#include "sights/KnownPositions.h"
#include "sights/LearnedErrors.h"
#include "sights/RegisterOperations.h"

namespace sextavo {
namespace {

using testing::At;
using testing::ScriptedConsole;

// Each sight's error from its known position is the error put into its
// reading, within what the almanac and the refraction of the two programs
// allow.
constexpr double kErrorAgreementArcmin = 0.15;

// The known position at the fix of a stored series, set as the fix screen
// sets it (the series' last sight is the fix's time).
std::vector<std::optional<double>> KnownPositionAtTheFix(ScriptedConsole& c,
                                                         const testing::SeriesSight& last) {
  Navigator n(c.platform);
  CopyRegisterFileValues(ReadRegisterFile(c.directory.path() / kRegisterFileName).value(),
                         n.sights);
  n.sights.sightNumber = static_cast<std::int16_t>(last.sight);
  n.sights.previousSightNumber = static_cast<std::int16_t>(last.sight - 1);
  std::vector<int> numbers;
  for (int k = 1; k <= last.sight; ++k) numbers.push_back(k);
  FixOnScreen fix = ShowFix(n, FixMethod::kBestFix, numbers, last.truth);
  SetKnownPosition(n, fix, last.truth);
  EXPECT_EQ(fix.problem, "");
  return fix.errorsArcmin;
}

TEST(PersonalErrorRoad, KnownPositionsTeachTheLogTheErrorAndTheNextSightIsOfferedIt) {
  const std::vector<testing::SeriesSight> sights = testing::ReadPersonalErrorSeries();
  ScriptedConsole c;
  for (int series : {1, 2}) {
    std::vector<const testing::SeriesSight*> of;
    for (const testing::SeriesSight& s : sights) {
      if (s.series == series) of.push_back(&s);
    }
    ASSERT_EQ(of.size(), 6u);
    for (const testing::SeriesSight* s : of) {
      testing::TypeSeriesSight(c.keyboard, *s);
      // The six lower-limb sights of the first series already tell their
      // error: the second series' are offered its correction, and decline.
      if (series == 2 && s->limb == "l") c.keyboard.key("n");
      c.keyboard.key("y").key("x").key("x");
      ASSERT_TRUE(c.run(RunProgram)) << c.screen.dump();
    }
    const std::vector<std::optional<double>> errors = KnownPositionAtTheFix(c, *of.back());
    ASSERT_EQ(errors.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      ASSERT_TRUE(errors[i]) << i;
      EXPECT_NEAR(*errors[i], of[i]->errorArcmin, kErrorAgreementArcmin)
          << "series " << series << " sight " << i + 1;
    }
  }
  Navigator n(c.platform);
  const PersonalErrors errors = PersonalErrorsInLog(n);
  const ErrorSummary& lower = errors.of(SightKind::kSunLowerLimb);
  EXPECT_EQ(lower.count, 10);
  EXPECT_NEAR(lower.meanArcmin, 0.8, 0.1);
  EXPECT_TRUE(lower.meanIsSignificant());
  EXPECT_EQ(errors.of(SightKind::kSunUpperLimb).count, 2);
  EXPECT_FALSE(errors.of(SightKind::kSunUpperLimb).enoughToTell());

  // The next lower-limb sight is offered the correction, once, at its
  // sextant step; taken, it lowers the reading by 0.8'.
  const testing::SeriesSight& next = sights.back();
  ASSERT_EQ(next.series, 3);
  ScriptedConsole atOffer;
  std::filesystem::copy_file(c.directory.path() / kSightLogFileName,
                             atOffer.directory.path() / kSightLogFileName);
  testing::TypeSeriesSight(atOffer.keyboard, next);
  ASSERT_FALSE(atOffer.run(RunProgram));
  const int offer = atOffer.find("Your Sun lower-limb sights read");
  ASSERT_NE(offer, 0) << atOffer.screen.dump();
  EXPECT_EQ(atOffer.row(offer), At(6, "Your Sun lower-limb sights read 0.8' high (10 sights)."));
  EXPECT_EQ(atOffer.row(offer + 1), At(20, "Apply -0.8' to this sight?       (y/n):"));
  std::optional<double> ho[2];
  for (bool take : {true, false}) {
    ScriptedConsole answered;
    std::filesystem::copy_file(c.directory.path() / kSightLogFileName,
                               answered.directory.path() / kSightLogFileName);
    testing::TypeSeriesSight(answered.keyboard, next);
    answered.keyboard.key(take ? "y" : "n").key("y").key("x").key("x");
    ASSERT_TRUE(answered.run(RunProgram)) << answered.screen.dump();
    FileResult<SightLog> log =
        SightLog::OpenForReading(answered.directory.path() / kSightLogFileName);
    const std::vector<LoggedSight> logged = log.value().sights().value();
    ASSERT_EQ(logged.size(), 13u);
    EXPECT_EQ(logged[0].offeredCorrectionArcmin, -0.8);
    EXPECT_EQ(logged[0].correctionApplied, take);
    ho[take] = logged[0].observedAltitude;
  }
  ASSERT_TRUE(ho[0] && ho[1]);
  // Less the change of refraction over 0.8' at 18 degrees, 0.002'.
  EXPECT_NEAR((*ho[1] - *ho[0]) * 60, -0.8, 0.005);
}

}  // namespace
}  // namespace sextavo
