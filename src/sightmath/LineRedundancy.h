#pragma once

#include <span>
#include <vector>

#include "sightmath/Fix.h"

namespace sextavo {

// How well the other lines of a fix check each one.
//
// An error e in line i moves the least-squares point, and only the share
// r_i e of it shows in the line's own residual: r_i = 1 - h_ii, the line's
// redundancy number, h_ii the diagonal element of the hat matrix
// A (A'A)^-1 A' (rows cos Z, sin Z). The numbers of n lines sum to n - 2; a
// line that alone fixes the position across it has r near 0, and no test
// of the residuals can see an error in it.
//
// The test of one line against the others takes its residual over its own
// standard deviation, sigma sqrt(r_i), and doubts the line beyond the
// normal quantile of kLineTestLevel (two-sided). An error of
// sigma delta0 / sqrt(r_i) is revealed with the probability
// kDetectionPower, delta0 = z(1 - kLineTestLevel / 2) + z(kDetectionPower):
// that is the smallest error the test reveals in the line.

// The level of the test of a line, two-sided: 5 %, the level of the error
// model's other tests (its regions hold 95 %).
inline constexpr double kLineTestLevel = 0.05;
// The probability with which the test reveals the smallest error it reveals.
inline constexpr double kDetectionPower = 0.80;

// A line whose smallest revealed error is larger than this (nautical miles,
// as shown to a tenth) is named as not checked by the others.
inline constexpr double kLargestCheckedErrorNm = 5;

// delta0 of kLineTestLevel and kDetectionPower: 1.95996 + 0.84162 = 2.8016.
double DetectionFactor();

// Given three lines or more whose normal matrix A'WA has a determinant above
// 0, returns the redundancy number r_i = 1 - w_i u_i' (A'WA)^-1 u_i of each,
// in their order (u_i = (cos Z_i, sin Z_i), w_i its relative weight); from
// 0 to 1.
std::vector<double> RedundancyNumbers(std::span<const PositionLine> lines);

// The smallest error (nautical miles) that the test reveals with
// kDetectionPower in a line of redundancy number r and the sigma assumed for
// it (that of sights at sea, kLineSigmaAtSeaNm, or the navigator's own):
// sigma delta0 / sqrt(r). How well a line is checked is a matter of the
// geometry, as the planner's figures are; lines that spread more than
// assumed hide more, as their sigma shows. Infinity for r of 0 or less.
double SmallestRevealedErrorNm(double redundancy, double sigmaNm = kLineSigmaAtSeaNm);

// Whether that error, shown to a tenth of a mile, is larger than
// kLargestCheckedErrorNm: the line is not checked by the others.
bool IsUnchecked(double smallestRevealedErrorNm);

}  // namespace sextavo
