#pragma once

#include <cstddef>

namespace sextavo {

// The arctangent of each of the n values of x into result (radians), for the
// loops that turn hundreds of places into angles: on x86-64 with glibc's
// vector math library two at a time (within 4 units in the last place of
// std::atan), elsewhere one by one with std::atan. x and result may be the
// same array.
void ArcTanOfEach(const double* x, double* result, std::size_t n);

// The sine and the cosine of each of the n values of x (radians), the same way.
void SineOfEach(const double* x, double* result, std::size_t n);
void CosineOfEach(const double* x, double* result, std::size_t n);

}  // namespace sextavo
