#pragma once

// Properties the readers of number text and of the register file must keep
// for any input whatever. The fuzz targets abort on a broken one; the tests
// replay every input ever kept (tests/sights/fuzz-corpus/) through them.

#include <cmath>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "sights/RegisterFile.h"

namespace sextavo::fuzz {

// Sixteen significant digits carry a double to within this relative error;
// values below kNegligible may come back as 0.
inline constexpr double kSixteenDigits = 1e-15;
inline constexpr double kNegligible = 1e-300;

inline bool SameToSixteenDigits(double a, double b) {
  return std::fabs(a - b) <= kSixteenDigits * std::fabs(a) + kNegligible;
}

// "" when text is read soundly, else what went wrong.
inline std::string CheckNumberText(std::string_view text) {
  double value = 0;
  if (ParseNumberText(text, value) != NumberTextResult::kNumber) return "";
  if (!std::isfinite(value)) return "a number that is not finite";
  if (text.find_first_not_of(" \t\r+-.0123456789eEdD") != std::string_view::npos) {
    return "a number taken from text with other characters";
  }
  double again = 0;
  std::string written = FileNumberText(value);
  if (ParseNumberText(written, again) != NumberTextResult::kNumber) {
    return "the file text " + written + " does not read back";
  }
  if (!SameToSixteenDigits(value, again)) return "the file text " + written + " reads back wrong";
  return "";
}

// "" when the register file reader treats text soundly: a refused text gets
// a problem line; an accepted one gives a register that is written and read
// back to the same register.
inline std::string CheckRegisterFileText(std::string_view text) {
  RegisterFileValues values{};
  RegisterFileCheck check = ParseRegisterFileText(text, values);
  if (check.problem != RegisterFileCheck::Problem::kNone) {
    if (RegisterFileProblemText(check, "Sightfil.e").empty()) return "a problem without its line";
    return "";
  }
  SightRegister first;
  CopyRegisterFileValues(values, first);
  if (first.sightNumber < 1 || first.sightNumber > kRegisterFileSlots + 1) {
    return "sight number " + std::to_string(first.sightNumber);
  }
  RegisterFileValues reread{};
  if (ParseRegisterFileText(RegisterFileText(first), reread).problem !=
      RegisterFileCheck::Problem::kNone) {
    return "a written register does not read back";
  }
  SightRegister second;
  CopyRegisterFileValues(reread, second);
  if (second.sightNumber != first.sightNumber) return "the sight number changes on rereading";
  for (int k = 1; k < first.sightNumber && k <= kRegisterFileSlots; ++k) {
    const SightRecord& a = first.slots[k];
    const SightRecord& b = second.slots[k];
    bool same = a.logReading == b.logReading && a.bodyNumber == b.bodyNumber &&
                a.intercept == b.intercept && a.azimuth == b.azimuth &&
                SameToSixteenDigits(a.drLatitude, b.drLatitude) &&
                SameToSixteenDigits(a.drLongitude, b.drLongitude) &&
                SameToSixteenDigits(a.julianDay, b.julianDay);
    if (!same) return "slot " + std::to_string(k) + " changes on rereading";
  }
  return "";
}

}  // namespace sextavo::fuzz
