// A navigator whose Sun lower-limb sights read 0.8' high works two series
// of sights at known positions (tools/make_personal_error_series.py, made
// with python3-ephem): the known positions at the fixes give each sight its
// error, the log learns the personal error from them, and the next
// lower-limb sight is offered its correction.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PersonalErrorSeries.h"
#include "Program.h"
#include "ScriptedConsole.h"
#include "sightlog/SightLog.h"
#include "sightmath/RegisterFile.h"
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

// The error a row of the known-position screen shows ("+0.8'  reads high"
// from column 30).
double ShownError(const ScriptedConsole& c, int row) { return std::stod(c.row(row).substr(29, 5)); }

// The six sights of a series stored, then at the table "A" for the best fix
// and "K" with the known position at the fix (the series' last sight).
void TypeSeriesAndKnownPosition(ScriptedKeyboard& k,
                                const std::vector<const testing::SeriesSight*>& series,
                                bool offered) {
  for (const testing::SeriesSight* s : series) {
    testing::TypeSeriesSight(k, *s);
    if (offered && s->limb == "l") k.key("n");
    k.key("y");
    if (s != series.back()) k.key("x");
  }
  k.key("a").key("k").line(series.back()->trueLatitude).line(series.back()->trueLongitude);
}

std::vector<const testing::SeriesSight*> SeriesOf(const std::vector<testing::SeriesSight>& sights,
                                                  int series) {
  std::vector<const testing::SeriesSight*> of;
  for (const testing::SeriesSight& s : sights) {
    if (s.series == series) of.push_back(&s);
  }
  return of;
}

TEST(PersonalErrorRoad, KnownPositionsTeachTheLogTheErrorAndTheNextSightIsOfferedIt) {
  const std::vector<testing::SeriesSight> sights = testing::ReadPersonalErrorSeries();
  ScriptedConsole c;
  for (int series : {1, 2}) {
    const std::vector<const testing::SeriesSight*> of = SeriesOf(sights, series);
    ASSERT_EQ(of.size(), 6u);
    // The six lower-limb sights of the first series tell their error by the
    // second: its lower-limb sights are offered the correction, and decline.
    TypeSeriesAndKnownPosition(c.keyboard, of, series == 2);
    ASSERT_FALSE(c.run(RunProgram)) << "series " << series << c.screen.dump();
    ASSERT_EQ(c.row(1), At(22, "KNOWN POSITION AT THE TIME OF THE FIX")) << c.screen.dump();
    EXPECT_EQ(c.row(3), At(3,
                           "Where the ship was at the time of sight #6 (from GPS or a charted "
                           "mark):"));
    EXPECT_EQ(c.row(8), At(4, "SN   Body                 Error"));
    for (int i = 0; i < 6; ++i) {
      const int row = 9 + i;
      EXPECT_EQ(c.row(row).substr(0, 5), At(5, std::to_string(i + 1)));
      EXPECT_EQ(c.row(row).substr(9, 6), of[i]->limb == "l" ? "SUN LL" : "SUN UL");
      EXPECT_NEAR(ShownError(c, row), of[i]->errorArcmin, kErrorAgreementArcmin + 0.05)
          << "series " << series << ", sight " << i + 1 << ": " << c.row(row);
    }
    EXPECT_EQ(c.row(24),
              At(3, "Press <K> to type it again, <R> to remove it, any other key to go back."));
    // The program left there; the next run starts at the main menu.
    c.keyboard.key("x");
    ASSERT_TRUE(c.run(RunProgram)) << c.screen.dump();
    ASSERT_TRUE(c.keyboard.empty());
  }
  // The log keeps each sight's error from its own known position.
  FileResult<SightLog> log = SightLog::OpenForReading(c.directory.path() / kSightLogFileName);
  const std::vector<LoggedSight> logged = log.value().sights().value();
  ASSERT_EQ(logged.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    const LoggedSight& s = logged[11 - i];
    ASSERT_TRUE(s.known) << i;
    EXPECT_NEAR(s.known->errorArcmin, sights[i].errorArcmin, kErrorAgreementArcmin) << i;
    // Carried back by the DR run: the truth of the script's own sailing to a
    // tenth of a minute.
    EXPECT_NEAR(s.known->position.latitudeDegrees, sights[i].truth.latitudeDegrees, 0.1 / 60) << i;
    EXPECT_NEAR(s.known->position.longitudeDegrees, sights[i].truth.longitudeDegrees, 0.1 / 60)
        << i;
  }
  Navigator n(c.platform);
  const PersonalErrors errors = PersonalErrorsInLog(n);
  const ErrorSummary& lower = errors.of(SightKind::kSunLowerLimb);
  EXPECT_EQ(lower.count, 10);
  EXPECT_NEAR(lower.meanArcmin, 0.8, 0.1);
  EXPECT_TRUE(lower.meanIsSignificant());
  EXPECT_EQ(errors.of(SightKind::kSunUpperLimb).count, 2);
  EXPECT_FALSE(errors.of(SightKind::kSunUpperLimb).enoughToTell());

  // The best fix of the second series now takes the lower limb's own sigma
  // for its four lower-limb lines, 1' for the two of the upper limb.
  ScriptedConsole again;
  std::filesystem::copy_file(c.directory.path() / kSightLogFileName,
                             again.directory.path() / kSightLogFileName);
  std::filesystem::copy_file(c.directory.path() / kRegisterFileName,
                             again.directory.path() / kRegisterFileName);
  again.keyboard.key("5").key("n").line("").key("a");
  ASSERT_FALSE(again.run(RunProgram)) << again.screen.dump();
  char sigma[128];
  std::snprintf(sigma, sizeof sigma,
                "Sigma: your Sun lower-limb %.1f' (10 sights), else 1'; "
                "or the spread if wider.",
                *LearnedSigma(lower));
  EXPECT_EQ(again.row(13), At(3, sigma)) << again.screen.dump();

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
    ho[take] = logged[0].observedAltitudeDegrees;
  }
  ASSERT_TRUE(ho[0] && ho[1]);
  // Less the change of refraction over 0.8' at 18 degrees, 0.002'.
  EXPECT_NEAR((*ho[1] - *ho[0]) * 60, -0.8, 0.005);
}

}  // namespace
}  // namespace sextavo
