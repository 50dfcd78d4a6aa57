#include "sightmath/RegisterFile.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/NumberText.h"
#include "core/Rounding.h"

namespace sextavo {

namespace {

// Field numbers in file order; the file's line of field f, slot k (1-based)
// is f * 7 + k.
enum Field { kLogReading, kDrLatitude, kDrLongitude, kJulianDay, kBody, kIntercept, kAzimuth };

int LineOf(int field, int slot) { return field * kRegisterFileSlots + slot; }

bool IsSingleField(int field) {
  return field == kLogReading || field == kIntercept || field == kAzimuth;
}

bool FitsItsField(int field, double value) {
  if (IsSingleField(field)) return std::fabs(value) <= FLT_MAX;
  if (field == kBody) {
    double whole = RoundHalfEven(value);
    return whole >= INT16_MIN && whole <= INT16_MAX;
  }
  return true;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

std::string RegisterFileText(const SightRegister& sights) {
  std::string text;
  auto put = [&](double value) {
    text += FileNumberText(value);
    text += "\r\n";
  };
  const auto& s = sights.slots;
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].logReading);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].drLatitude);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].drLongitude);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].julianDay);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].bodyNumber);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].intercept);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].azimuth);
  return text;
}

RegisterFileCheck ParseRegisterFileText(std::string_view text, RegisterFileValues& values) {
  // Blank lines at the end are no numbers: a text without its last lines is
  // short, not malformed.
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  RegisterFileValues read{};
  RegisterFileCheck check;
  int count = 0;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (count == kRegisterFileNumbers) {
      if (IsBlank(line)) continue;
      check.problem = RegisterFileCheck::Problem::kTooManyNumbers;
      return check;
    }
    double value = 0;
    NumberTextResult result = ParseNumberText(line, value);
    if (result != NumberTextResult::kNumber || !FitsItsField(count / kRegisterFileSlots, value)) {
      check.problem = result == NumberTextResult::kNotANumber
                          ? RegisterFileCheck::Problem::kNotANumber
                          : RegisterFileCheck::Problem::kOutOfRange;
      check.line = lineNumber;
      return check;
    }
    read[count++] = value;
  }
  if (count < kRegisterFileNumbers) {
    check.problem = RegisterFileCheck::Problem::kTooFewNumbers;
    check.numbersFound = count;
    return check;
  }
  values = read;
  return check;
}

std::string RegisterFileProblemText(const RegisterFileCheck& check, std::string_view fileName) {
  std::string name(fileName);
  switch (check.problem) {
    case RegisterFileCheck::Problem::kNone:
      return "";
    case RegisterFileCheck::Problem::kTooFewNumbers:
      if (check.numbersFound == 0) return name + " is empty: it holds none of its 49 numbers.";
      return name + " holds only " + std::to_string(check.numbersFound) + " of its 49 numbers.";
    case RegisterFileCheck::Problem::kTooManyNumbers:
      return name + " holds more than its 49 numbers.";
    case RegisterFileCheck::Problem::kNotANumber:
      return "Line " + std::to_string(check.line) + " of " + name + " is not a number.";
    case RegisterFileCheck::Problem::kOutOfRange:
      return "Line " + std::to_string(check.line) + " of " + name + " is out of range.";
  }
  return "";
}

void CopyRegisterFileValues(const RegisterFileValues& values, SightRegister& sights) {
  int stop = kRegisterFileSlots + 1;
  for (int k = 1; k <= kRegisterFileSlots; ++k) {
    auto value = [&](int field) { return values[LineOf(field, k) - 1]; };
    SightRecord& slot = sights.slots[k];
    slot.logReading = static_cast<float>(value(kLogReading));
    slot.drLatitude = value(kDrLatitude);
    slot.drLongitude = value(kDrLongitude);
    slot.julianDay = value(kJulianDay);
    slot.bodyNumber = static_cast<std::int16_t>(RoundHalfEven(value(kBody)));
    slot.intercept = static_cast<float>(value(kIntercept));
    slot.azimuth = static_cast<float>(value(kAzimuth));
    if (slot.logReading == 0) {
      stop = k;
      break;
    }
  }
  sights.sightNumber = static_cast<std::int16_t>(stop);
  sights.previousSightNumber = static_cast<std::int16_t>(stop - 1);
}

RegisterFileContent ReadRegisterFileContent(const std::filesystem::path& path) {
  RegisterFileContent content;
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    if (error && error != std::errc::no_such_file_or_directory) {
      content.status = RegisterFileContent::Status::kUnreadable;
      content.error = error.message();
    } else {
      content.status = RegisterFileContent::Status::kMissing;
    }
    return content;
  }
  // A directory, a device or a pipe is no register (and opening a pipe
  // would wait for a writer).
  if (!std::filesystem::is_regular_file(status)) {
    content.status = RegisterFileContent::Status::kUnreadable;
    content.error =
        std::filesystem::is_directory(status) ? std::strerror(EISDIR) : "not a regular file";
    return content;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    content.status = RegisterFileContent::Status::kUnreadable;
    content.error = std::strerror(errno);
    return content;
  }
  std::string text(kRegisterFileMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) {
    content.status = RegisterFileContent::Status::kUnreadable;
    content.error = std::strerror(errno);
    return content;
  }
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kRegisterFileMaxBytes) {
    content.status = RegisterFileContent::Status::kTooLarge;
    return content;
  }
  content.text = std::move(text);
  return content;
}

}  // namespace sextavo
