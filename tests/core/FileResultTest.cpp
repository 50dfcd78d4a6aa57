/*
 * Checks that a FileResult holds either a value or a fault with its text, and that the form
 * without a type argument reports plain success or failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/FileResult.h"

namespace sextavo {
namespace {

FileResult<int> NumberOrProblem(bool good) {
  if (good) return 42;
  return Failed(FileFault::kDamaged, "Sightfil.e holds only 12 of its 49 numbers.");
}

TEST(FileResult, CarriesTheValueOrTheProblem) {
  const FileResult<int> good = NumberOrProblem(true);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(good.value(), 42);

  const FileResult<int> bad = NumberOrProblem(false);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.fault(), FileFault::kDamaged);
  EXPECT_EQ(bad.text(), "Sightfil.e holds only 12 of its 49 numbers.");
}

TEST(FileResult, PlainSuccessOrFailure) {
  // Default construction of the form without a value already means success; a failure is assigned
  // from Failed.
  const FileResult<> written;
  EXPECT_TRUE(written.ok());
  const FileResult<> refused = Failed(FileFault::kNotWritten, "No space left on device");
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.fault(), FileFault::kNotWritten);
}

}  // namespace
}  // namespace sextavo
