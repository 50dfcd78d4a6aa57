#include "sightmath/Quantiles.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace sextavo {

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
  // The mean is `degrees`; the quantile lies below a bound doubled until its
  // probability passes the one asked.
  double low = 0;
  double high = degrees + 10.0;
  while (ChiSquareProbability(high, degrees) < probability) {
    low = high;
    high *= 2;
  }
  while (high - low > 1e-13 * high) {
    const double middle = (low + high) / 2;
    if (ChiSquareProbability(middle, degrees) < probability) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

double StudentTProbability(double t, int degrees) {
  // A(t | nu) = P(|T| <= t) with theta = atan(t / sqrt(nu)) (Abramowitz and
  // Stegun 26.7.3 and 26.7.4): for even nu
  //   sin theta (1 + cos^2/2 + (1 3)/(2 4) cos^4 + ... to cos^(nu-2)),
  // for odd nu
  //   (2/pi) (theta + sin theta (cos + (2/3) cos^3 + ... to cos^(nu-2))),
  // the sum empty for nu = 1.
  const double theta = std::atan(std::fabs(t) / std::sqrt(static_cast<double>(degrees)));
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  double both = 0;
  if (degrees % 2 == 0) {
    double term = 1;
    double sum = 0;
    for (int k = 0; k <= degrees - 2; k += 2) {
      sum += term;
      term *= c * c * (k + 1) / (k + 2);
    }
    both = s * sum;
  } else {
    double term = c;
    double sum = 0;
    for (int k = 1; k <= degrees - 2; k += 2) {
      sum += term;
      term *= c * c * (k + 1) / (k + 2);
    }
    both = 2 / std::numbers::pi * (theta + s * sum);
  }
  return t >= 0 ? (1 + both) / 2 : (1 - both) / 2;
}

double StudentTQuantile(double probability, int degrees) {
  if (!(probability > 0)) return -std::numeric_limits<double>::infinity();
  if (!(probability < 1)) return std::numeric_limits<double>::infinity();
  if (probability < 0.5) return -StudentTQuantile(1 - probability, degrees);
  double low = 0;
  double high = 1;
  while (StudentTProbability(high, degrees) < probability) {
    low = high;
    high *= 2;
  }
  while (high - low > 1e-13 * high) {
    const double middle = (low + high) / 2;
    if (StudentTProbability(middle, degrees) < probability) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

double FQuantileTwoAnd(double probability, int degrees) {
  const double nu = degrees;
  return nu / 2 * (std::pow(1 - probability, -2 / nu) - 1);
}

}  // namespace sextavo
