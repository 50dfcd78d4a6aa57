#include "sightmath/Quantiles.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace sextavo {

namespace {

// The x of 0 or more at which a probability rising with x from 0 reaches
// `target` (above 0, below 1): a bound doubled from `start` until its
// probability passes the target, then bisection to a relative 1e-13.
template <typename Probability>
double Inverted(const Probability& probabilityAt, double target, double start) {
  double low = 0;
  double high = start;
  while (probabilityAt(high) < target) {
    low = high;
    high *= 2;
  }
  while (high - low > 1e-13 * high) {
    const double middle = (low + high) / 2;
    if (probabilityAt(middle) < target) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

}  // namespace

double ChiSquareProbability(double x, int degrees) {
  if (!(x > 0)) return 0;
  const double half = x / 2;
  // Each term of the sums is taken through its logarithm, so that neither
  // exp(-x/2) nor the powers of x run out of range for many degrees.
  if (degrees % 2 == 0) {
    // 1 - exp(-x/2) (1 + (x/2) + (x/2)^2/2! + ... ) over degrees/2 terms.
    double logTerm = -half;
    double sum = 0;
    for (int j = 0; j < degrees / 2; ++j) {
      sum += std::exp(logTerm);
      logTerm += std::log(half / (j + 1));
    }
    return 1 - sum;
  }
  // erf(sqrt(x/2)) less sqrt(2x/pi) exp(-x/2) (1 + x/3 + x^2/(3 5) + ...).
  double logTerm = 0.5 * std::log(2 * x / std::numbers::pi) - half;
  double sum = 0;
  for (int r = 1; r <= degrees / 2; ++r) {
    sum += std::exp(logTerm);
    logTerm += std::log(x / (2 * r + 1));
  }
  return std::erf(std::sqrt(half)) - sum;
}

double ChiSquareQuantile(double probability, int degrees) {
  if (!(probability > 0)) return 0;
  if (!(probability < 1)) return std::numeric_limits<double>::infinity();
  // The mean is `degrees`: the search starts above it.
  return Inverted([degrees](double x) { return ChiSquareProbability(x, degrees); }, probability,
                  degrees + 10.0);
}

double FQuantileTwoAnd(double probability, int degrees) {
  const double nu = degrees;
  return nu / 2 * (std::pow(1 - probability, -2 / nu) - 1);
}

double StudentTWithinProbability(double t, int degrees) {
  if (!(t > 0)) return 0;
  const double theta = std::atan(t / std::sqrt(static_cast<double>(degrees)));
  const double sine = std::sin(theta);
  const double cosine2 = std::cos(theta) * std::cos(theta);
  // Each term of the sum is the one before times cos^2 theta (k - 1) / k,
  // k = 2, 4, ... (even degrees) or 3, 5, ... (odd), up to the degrees.
  if (degrees % 2 == 0) {
    double term = 1;
    double sum = 0;
    for (int k = 2; k <= degrees; k += 2) {
      sum += term;
      term *= cosine2 * (k - 1) / k;
    }
    return sine * sum;
  }
  double term = std::cos(theta);
  double sum = 0;
  for (int k = 3; k <= degrees; k += 2) {
    sum += term;
    term *= cosine2 * (k - 1) / k;
  }
  return 2 / std::numbers::pi * (theta + sine * sum);
}

double StudentTQuantile(double probability, int degrees) {
  if (!(probability > 0)) return -std::numeric_limits<double>::infinity();
  if (!(probability < 1)) return std::numeric_limits<double>::infinity();
  if (probability < 0.5) return -StudentTQuantile(1 - probability, degrees);
  // P(T <= t) = (1 + P(|T| <= t)) / 2 for t of 0 or more.
  return Inverted([degrees](double t) { return StudentTWithinProbability(t, degrees); },
                  2 * probability - 1, 10);
}

}  // namespace sextavo
