/*
 * Each function walks its array with one index in two stages: pairs through libmvec where the
 * build has it, then a scalar loop from wherever the pairs stopped, which otherwise does all n.
 */
#include "core/BatchMath.h"

#include <cmath>

#if defined(SEXTAVO_HAVE_LIBMVEC) && defined(__x86_64__)
#include <emmintrin.h>

// glibc's vector math library (libmvec, glibc 2.35 and later): the
// arctangent of two doubles at once, by the x86-64 vector function ABI.
extern "C" __m128d _ZGVbN2v_atan(__m128d);
extern "C" __m128d _ZGVbN2v_sin(__m128d);
extern "C" __m128d _ZGVbN2v_cos(__m128d);
#endif

namespace sextavo {

void ArcTanOfEach(const double* x, double* result, std::size_t n) {
  std::size_t i = 0;
#if defined(SEXTAVO_HAVE_LIBMVEC) && defined(__x86_64__)
  // With n = 5 the pairs start at 0 and 2, leaving element 4 to the loop below. The unaligned load
  // and store spare callers 16-byte alignment.
  for (; i + 2 <= n; i += 2) _mm_storeu_pd(result + i, _ZGVbN2v_atan(_mm_loadu_pd(x + i)));
#endif
  for (; i < n; ++i) result[i] = std::atan(x[i]);
}

void SineOfEach(const double* x, double* result, std::size_t n) {
  std::size_t i = 0;
#if defined(SEXTAVO_HAVE_LIBMVEC) && defined(__x86_64__)
  for (; i + 2 <= n; i += 2) _mm_storeu_pd(result + i, _ZGVbN2v_sin(_mm_loadu_pd(x + i)));
#endif
  // An odd last element comes from std::sin, so its last digits may differ from the vector result
  // for the same angle.
  for (; i < n; ++i) result[i] = std::sin(x[i]);
}

void CosineOfEach(const double* x, double* result, std::size_t n) {
  std::size_t i = 0;
#if defined(SEXTAVO_HAVE_LIBMVEC) && defined(__x86_64__)
  // Each pair is loaded before it is stored, so working in place is fine; a result starting one
  // element after x would overwrite inputs not yet read.
  for (; i + 2 <= n; i += 2) _mm_storeu_pd(result + i, _ZGVbN2v_cos(_mm_loadu_pd(x + i)));
#endif
  for (; i < n; ++i) result[i] = std::cos(x[i]);
}

}  // namespace sextavo
