#pragma once

// Properties the readers of outside input must keep for any input whatever:
// number text, the register file, the planet files, and the line entry of
// typed numbers and packed angles. The fuzz targets abort on a broken one;
// the tests replay every input ever kept (tests/sights/fuzz-corpus/) through
// them.

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "shell/LineEntry.h"
#include "shell/PackedEntry.h"
#include "sightmath/RegisterFile.h"
#include "starup/PlanetFile.h"
#include "support/FixedCalendar.h"
#include "support/ScriptedKeyboard.h"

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
  FileResult<RegisterFileValues> values = ParseRegisterFileText(text, "Sightfil.e");
  if (!values) {
    if (values.text().empty()) return "a problem without its line";
    if (values.fault() != FileFault::kDamaged) return "a text refused as other than damaged";
    return "";
  }
  SightRegister first;
  CopyRegisterFileValues(values.value(), first);
  if (first.sightNumber < 1 || first.sightNumber > kRegisterFileSlots + 1) {
    return "sight number " + std::to_string(first.sightNumber);
  }
  FileResult<RegisterFileValues> reread =
      ParseRegisterFileText(RegisterFileText(first), "Sightfil.e");
  if (!reread) return "a written register does not read back";
  SightRegister second;
  CopyRegisterFileValues(reread.value(), second);
  if (second.sightNumber != first.sightNumber) return "the sight number changes on rereading";
  for (int k = 1; k < first.sightNumber && k <= kRegisterFileSlots; ++k) {
    const SightRecord& a = first.slots[k];
    const SightRecord& b = second.slots[k];
    bool same = a.logReadingNm == b.logReadingNm && a.bodyNumber == b.bodyNumber &&
                a.interceptNm == b.interceptNm && a.azimuthDegrees == b.azimuthDegrees &&
                SameToSixteenDigits(a.drLatitudeDegrees, b.drLatitudeDegrees) &&
                SameToSixteenDigits(a.drLongitudeDegrees, b.drLongitudeDegrees) &&
                SameToSixteenDigits(a.julianDay, b.julianDay);
    if (!same) return "slot " + std::to_string(k) + " changes on rereading";
  }
  return "";
}

// The 43 numbers of a planet file in their order.
inline std::vector<double> PlanetFileNumbers(const PlanetFileCoefficients& c) {
  std::vector<double> numbers{c.epochJulianDay};
  for (const PlanetFileCoefficients::Planet* planet : {&c.jupiter, &c.saturn}) {
    for (const std::array<double, 7>* p :
         {&planet->longitude, &planet->latitude, &planet->radius}) {
      numbers.insert(numbers.end(), p->begin(), p->end());
    }
  }
  return numbers;
}

// "" when the planet file reader treats text soundly: a refused text gets a
// short printable reason (it is shown on the sight screens); an accepted one
// gives 43 finite numbers that, written one to a line, read back the same.
inline std::string CheckPlanetFileText(std::string_view text) {
  const FileResult<PlanetFileCoefficients> parsed = ParsePlanetFileText(text);
  if (!parsed) {
    const std::string& fault = parsed.text();
    if (fault.empty()) return "a refusal without its reason";
    for (char c : fault) {
      if (c < ' ' || c >= 127) return "a reason with a character that is not printable";
    }
    if (fault.size() > 60) return "a reason of " + std::to_string(fault.size()) + " characters";
    return "";
  }
  const std::vector<double> numbers = PlanetFileNumbers(parsed.value());
  std::string written;
  for (double n : numbers) {
    if (!std::isfinite(n)) return "a coefficient that is not finite";
    written += FileNumberText(n) + "\r\n";
  }
  const FileResult<PlanetFileCoefficients> again = ParsePlanetFileText(written);
  if (!again) return "a written file does not read back";
  const std::vector<double> reread = PlanetFileNumbers(again.value());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!SameToSixteenDigits(numbers[i], reread[i])) {
      return "number " + std::to_string(i + 1) + " changes on rereading";
    }
  }
  return "";
}

// The key a byte of fuzz input stands for at the line entry: the editing
// keys for a few control bytes, Enter for a line end, the byte itself else.
inline std::string LineEntryKey(char byte) {
  switch (byte) {
    case '\n':
      return keys::kEnter;
    case 0x01:
      return keys::kHome;
    case 0x02:
      return keys::kLeft;
    case 0x05:
      return keys::kEnd;
    case 0x06:
      return keys::kRight;
    case 0x7f:
      return keys::kDelete;
    default:
      return std::string(1, byte);
  }
}

// "" when the line entry treats typed keys soundly. The first byte chooses
// the entry (a whole, single, double or packed number, a packed angle, a
// degrees-and-decimal-minutes angle, or two numbers on a line); the rest are
// the keys typed. Whatever is typed, an entry either asks again until the
// keys run out or returns numbers that are finite and fit their kind, and
// the cursor stays on the screen.
inline std::string CheckLineEntryText(std::string_view text) {
  if (text.empty()) return "";
  ScriptedKeyboard keyboard;
  for (char byte : text.substr(1)) keyboard.key(LineEntryKey(byte));
  Screen screen;
  FixedCalendar calendar(DateOfNumbers(2000, 1, 1));
  Platform platform(screen, keyboard, calendar);
  std::string problem;
  auto expect = [&](bool holds, const char* what) {
    if (!holds && problem.empty()) problem = what;
  };
  // An angle from a packed entry: the packed limit and at most 99' 99" more.
  constexpr double kAngleLimit = kPackedEntryLimit + 2;
  try {
    switch (static_cast<unsigned char>(text[0]) % 7) {
      case 0: {
        const double v = InputNumber(platform, "? ", NumberKind::kWhole);
        expect(v == std::floor(v) && v >= -32768 && v <= 32767, "a whole number out of range");
        break;
      }
      case 1: {
        const double v = InputNumber(platform, "? ", NumberKind::kSingle);
        expect(std::isfinite(v) && v == static_cast<double>(static_cast<float>(v)),
               "a single that is not one");
        break;
      }
      case 2:
        expect(std::isfinite(InputNumber(platform, "? ")), "a double that is not finite");
        break;
      case 3: {
        const double v = InputNumber(platform, "? ", NumberKind::kPacked);
        expect(std::isfinite(v) && std::fabs(v) < kPackedEntryLimit, "a packed number too large");
        break;
      }
      case 4: {
        const double v = InputDms(platform, "? ");
        expect(std::isfinite(v) && std::fabs(v) < kAngleLimit, "a packed angle out of range");
        break;
      }
      case 5: {
        const double v = InputDegMin(platform, "? ");
        expect(std::isfinite(v) && std::fabs(v) < kAngleLimit,
               "a decimal-minute angle out of range");
        break;
      }
      default: {
        const std::vector<double> v =
            InputNumbers(platform, "? ", {NumberKind::kWhole, NumberKind::kDouble});
        expect(v.size() == 2, "two numbers asked, another count returned");
        for (double x : v) expect(std::isfinite(x), "a number that is not finite");
        break;
      }
    }
  } catch (const ScriptEnded&) {
    // The keys ran out at a prompt: what was typed was refused or not ended.
  }
  expect(screen.row() >= 1 && screen.row() <= Screen::kRows && screen.column() >= 1 &&
             screen.column() <= Screen::kColumns + 1,
         "the cursor left the screen");
  return problem;
}

}  // namespace sextavo::fuzz
