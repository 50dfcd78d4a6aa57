#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "sightmath/SightRegister.h"

namespace sextavo {

// The register file holds slots 1 to 7 field by field: seven log readings,
// seven DR latitudes, seven DR longitudes, seven Julian days, seven body
// numbers, seven intercepts, seven azimuths, one number a line.
inline constexpr int kRegisterFileSlots = 7;
inline constexpr int kRegisterFileFields = 7;
inline constexpr int kRegisterFileNumbers = kRegisterFileSlots * kRegisterFileFields;

// The 49 numbers in file order.
using RegisterFileValues = std::array<double, kRegisterFileNumbers>;

// The file text of slots 1 to 7 of sights: 49 lines ended by CR LF, every
// value as double number text (single-precision fields widened to double,
// the body number as a whole number).
std::string RegisterFileText(const SightRegister& sights);

// What is wrong with a register file's text, if anything.
struct RegisterFileCheck {
  enum class Problem {
    kNone,
    kTooFewNumbers,   // numbersFound of 49
    kTooManyNumbers,  // more than 49 lines hold text
    kNotANumber,      // line `line` is not a number
    kOutOfRange,      // line `line` is too large for its field
  };
  Problem problem = Problem::kNone;
  int line = 0;          // 1-based line of a kNotANumber or kOutOfRange value
  int numbersFound = 0;  // numbers read before the file ended (kTooFewNumbers)
};

// Reads the text of a register file into values. Lines end with LF or CR LF;
// blank lines after the 49th are allowed. Every value must be a number
// (ParseNumberText: D or E exponents, no inf or nan) that fits its field: a
// single-precision field within the float range, a body number within 16
// bits once rounded. values is written only when the text is sound.
RegisterFileCheck ParseRegisterFileText(std::string_view text, RegisterFileValues& values);

// The one plain line that tells the navigator what is wrong with the file
// fileName, without indentation ("Sightfil.e holds only 12 of its 49 numbers.").
std::string RegisterFileProblemText(const RegisterFileCheck& check, std::string_view fileName);

// Copies the slots of a sound file into sights: slots 1 to 7 in order, until
// and including the first slot whose log reading is 0; later slots keep
// their values. The body number is rounded to the nearest whole number, a
// half to even. sightNumber becomes the stopping slot (8 when no log reading
// is 0) and previousSightNumber one less.
void CopyRegisterFileValues(const RegisterFileValues& values, SightRegister& sights);

// Reading the file itself: its whole text, or why it cannot be had.
struct RegisterFileContent {
  enum class Status { kRead, kMissing, kUnreadable, kTooLarge };
  Status status = Status::kRead;
  std::string text;
  std::string error;  // system reason for kUnreadable
};

// Files larger than this cannot be a register (49 short lines).
inline constexpr std::size_t kRegisterFileMaxBytes = 64 * 1024;

RegisterFileContent ReadRegisterFileContent(const std::filesystem::path& path);

}  // namespace sextavo
