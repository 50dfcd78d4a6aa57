#pragma once

namespace sextavo {

// The distributions of the error model of lines of position, in closed
// form: no table to trust and no library to carry.

// The probability that a chi-square variable of `degrees` degrees of freedom
// (1 or more) is at most x (0 for x of 0 or below).
//   Even degrees 2m: 1 - exp(-x/2) sum_{j<m} (x/2)^j / j!
//   Odd degrees 2m+1: erf(sqrt(x/2)) - sqrt(2x/pi) exp(-x/2) sum_{r=1..m} x^(r-1) / (2r-1)!!
double ChiSquareProbability(double x, int degrees);

// The x below which a chi-square variable of `degrees` degrees of freedom
// (1 or more) lies with the probability given: the probability above,
// turned round by bisection to a relative 1e-13. 0 for a probability of 0
// or less, infinity for 1 or more.
double ChiSquareQuantile(double probability, int degrees);

// The quantile of the F distribution with 2 and `degrees` (1 or more)
// degrees of freedom. Its probability is 1 - (1 + 2x/degrees)^(-degrees/2),
// so the quantile is (degrees/2) ((1 - probability)^(-2/degrees) - 1).
double FQuantileTwoAnd(double probability, int degrees);

// The probability that a Student's t variable of `degrees` degrees of
// freedom (1 or more) lies within -t..t (0 for t of 0 or below). With
// theta = atan(t / sqrt(degrees)) (Abramowitz and Stegun 26.7.3, 26.7.4):
//   odd degrees: (2 / pi) (theta + sin theta (cos theta + (2/3) cos^3 theta
//                + ... + (2 4 ... (degrees-3)) / (1 3 ... (degrees-2)) cos^(degrees-2) theta)),
//                the sum empty for one degree;
//   even degrees: sin theta (1 + (1/2) cos^2 theta + ...
//                + (1 3 ... (degrees-3)) / (2 4 ... (degrees-2)) cos^(degrees-2) theta).
double StudentTWithinProbability(double t, int degrees);

// The t below which a Student's t variable of `degrees` degrees of freedom
// (1 or more) lies with the probability given (above 0.5 for a positive t):
// the probability above, turned round by bisection to a relative 1e-13.
// Infinity for a probability of 1 or more, minus infinity for 0 or less.
double StudentTQuantile(double probability, int degrees);

}  // namespace sextavo
