#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "sightmath/PersonalError.h"
#include "sightmath/Quantiles.h"

namespace sextavo {
namespace {

// The chi-square quantiles of the intervals of a standard deviation, from
// few degrees to many (where the terms of the closed form run far beyond
// a double's range): the tables, and Wilson and Hilferty's cube for 1000.
TEST(ChiSquareQuantile, HoldsFromFewDegreesToThousands) {
  const std::tuple<int, double, double> table[] = {
      {4, 0.484, 11.143}, {9, 2.700, 19.023}, {19, 8.907, 32.852}, {100, 74.222, 129.561}};
  for (const auto& [nu, low, high] : table) {
    EXPECT_NEAR(ChiSquareQuantile(0.025, nu), low, 5e-4) << nu;
    EXPECT_NEAR(ChiSquareQuantile(0.975, nu), high, 5e-4) << nu;
  }
  EXPECT_NEAR(ChiSquareQuantile(0.025, 1000), 914.257, 0.05);
  EXPECT_NEAR(ChiSquareQuantile(0.975, 1000), 1089.531, 0.05);
  EXPECT_NEAR(ChiSquareQuantile(0.975, 10000), 10279.07, 0.5);
  EXPECT_NEAR(ChiSquareProbability(ChiSquareQuantile(0.3, 4001), 4001), 0.3, 1e-9);
}

TEST(PersonalError, KindsOfBodiesAndBandsOfAltitude) {
  EXPECT_EQ(KindOfSight(kSun, false), SightKind::kSunLowerLimb);
  EXPECT_EQ(KindOfSight(kSun, true), SightKind::kSunUpperLimb);
  EXPECT_EQ(KindOfSight(kMoon, true), SightKind::kMoon);
  EXPECT_EQ(KindOfSight(kMoon, false), SightKind::kMoon);
  EXPECT_EQ(KindOfSight(kMercury, false), SightKind::kPlanet);
  EXPECT_EQ(KindOfSight(kSaturn, false), SightKind::kPlanet);
  EXPECT_EQ(KindOfSight(1, false), SightKind::kStar);
  EXPECT_EQ(KindOfSight(190, false), SightKind::kStar);
  EXPECT_FALSE(KindOfSight(kExternalAlmanacBody, false));
  EXPECT_FALSE(KindOfSight(0, false));
  EXPECT_EQ(BandOfAltitude(14.999), AltitudeBand::kLow);
  EXPECT_EQ(BandOfAltitude(15), AltitudeBand::kMiddle);
  EXPECT_EQ(BandOfAltitude(40), AltitudeBand::kMiddle);
  EXPECT_EQ(BandOfAltitude(40.001), AltitudeBand::kHigh);
}

// Five errors worked by hand: mean 0.8, s = sqrt(0.5 / 4) = 0.353553.
TEST(PersonalError, ASummaryOfFiveErrorsWorkedByHand) {
  const std::vector<double> errors = {0.3, 0.8, 1.3, 0.8, 0.8};
  const ErrorSummary s = SummariseErrors(errors);
  EXPECT_EQ(s.count, 5);
  EXPECT_NEAR(s.meanArcmin, 0.8, 1e-12);
  EXPECT_NEAR(s.sdArcmin, std::sqrt(0.5 / 4), 1e-12);
  // t(0.975, 4) = 2.776445; chi-square(4) 0.484419 and 11.143287.
  const double half = 2.776445 * std::sqrt(0.5 / 4) / std::sqrt(5.0);
  EXPECT_NEAR(s.mean.low, 0.8 - half, 1e-5);
  EXPECT_NEAR(s.mean.high, 0.8 + half, 1e-5);
  EXPECT_NEAR(s.sd.low, std::sqrt(0.5 / 4) * std::sqrt(4 / 11.143287), 1e-5);
  EXPECT_NEAR(s.sd.high, std::sqrt(0.5 / 4) * std::sqrt(4 / 0.484419), 1e-5);
  EXPECT_TRUE(s.enoughToTell());
  EXPECT_TRUE(s.meanIsSignificant());
  EXPECT_EQ(OfferedCorrection(s), -0.8);
  EXPECT_FALSE(LearnedSigma(s));
}

TEST(PersonalError, TooFewSightsTellNothingAndOfferNothing) {
  const std::vector<double> four = {0.9, 1.0, 1.1, 1.0};
  const ErrorSummary s = SummariseErrors(four);
  EXPECT_FALSE(s.enoughToTell());
  EXPECT_FALSE(s.meanIsSignificant());
  EXPECT_FALSE(OfferedCorrection(s));
  EXPECT_EQ(SummariseErrors({}).count, 0);
  // A mean significant but below a twentieth of a minute is no correction.
  const std::vector<double> tiny(40, 0.04);
  EXPECT_FALSE(OfferedCorrection(SummariseErrors(tiny)));
  // Ten sights give a sigma.
  const std::vector<double> ten = {0.1, -0.4, 1.2, 0.3, -1.0, 0.6, 0.2, -0.2, 0.9, -0.5};
  ASSERT_TRUE(LearnedSigma(SummariseErrors(ten)));
  EXPECT_NEAR(*LearnedSigma(SummariseErrors(ten)), SummariseErrors(ten).sdArcmin, 0);
  // Ten sights that agree to the last digit still give a tenth of a minute.
  const std::vector<double> alike(10, 0.5);
  EXPECT_EQ(LearnedSigma(SummariseErrors(alike)), 0.1);
}

// Sights simulated per kind with a bias and sigma of their own, in every
// band of altitude: the 95 % intervals of the mean and of the standard
// deviation hold the true bias and sigma in 95 % of the samples (within
// 1.5 %, three standard errors of 4,000 samples), for samples from the
// fewest that tell to many; a kind without bias is called significant in
// about 5 % of them, a bias of 0.8' with a sigma of 0.6' from 36 sights on
// almost always.
struct SimulatedKind {
  SightKind kind;
  double bias, sigma;
};
constexpr SimulatedKind kSimulated[] = {{SightKind::kSunLowerLimb, 0.8, 0.6},
                                        {SightKind::kSunUpperLimb, -0.3, 0.9},
                                        {SightKind::kMoon, 0.0, 1.5},
                                        {SightKind::kPlanet, 0.4, 1.0},
                                        {SightKind::kStar, -0.2, 1.2}};

TEST(PersonalError, SimulatedBiasAndSigmaAreRecoveredAtTheStatedRates) {
  std::mt19937_64 random(28);
  constexpr int kSamples = 4000;
  std::uniform_real_distribution<double> altitude(5, 85);
  for (int perBand : {5, 12, 40}) {
    std::array<int, kSightKinds> meanHeld{}, sdHeld{}, significant{};
    std::array<std::array<int, kAltitudeBands>, kSightKinds> bandMeanHeld{};
    for (int sample = 0; sample < kSamples; ++sample) {
      std::vector<ErrorSample> sights;
      for (const SimulatedKind& k : kSimulated) {
        std::normal_distribution<double> error(k.bias, k.sigma);
        for (double band : {10.0, 27.0, 60.0}) {
          for (int i = 0; i < perBand; ++i) sights.push_back({k.kind, band, error(random)});
        }
      }
      const PersonalErrors errors = SummarisePersonalErrors(sights);
      for (const SimulatedKind& k : kSimulated) {
        const int kind = static_cast<int>(k.kind);
        const ErrorSummary& all = errors.of(k.kind);
        ASSERT_EQ(all.count, 3 * perBand);
        meanHeld[kind] += all.mean.holds(k.bias);
        sdHeld[kind] += all.sd.holds(k.sigma);
        significant[kind] += all.meanIsSignificant();
        for (AltitudeBand band : {AltitudeBand::kLow, AltitudeBand::kMiddle, AltitudeBand::kHigh}) {
          bandMeanHeld[kind][static_cast<int>(band)] += errors.of(k.kind, band).mean.holds(k.bias);
        }
      }
    }
    for (const SimulatedKind& k : kSimulated) {
      const int kind = static_cast<int>(k.kind);
      SCOPED_TRACE(std::string(KindHeading(k.kind)) + ", " + std::to_string(perBand) +
                   " sights a band");
      EXPECT_NEAR(meanHeld[kind] / double(kSamples), 0.95, 0.015);
      EXPECT_NEAR(sdHeld[kind] / double(kSamples), 0.95, 0.015);
      for (int band = 0; band < kAltitudeBands; ++band) {
        EXPECT_NEAR(bandMeanHeld[kind][band] / double(kSamples), 0.95, 0.015) << band;
      }
      if (k.bias == 0) {
        EXPECT_NEAR(significant[kind] / double(kSamples), 0.05, 0.015);
      }
    }
    if (perBand >= 12) {
      EXPECT_GT(significant[static_cast<int>(SightKind::kSunLowerLimb)], 0.999 * kSamples);
    }
  }
}

}  // namespace
}  // namespace sextavo
