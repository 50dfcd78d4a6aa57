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
#include "sightmath/JulianDay.h"
#include "starup/AlmanacResults.h"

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

// The largest intercept a sight can have, nautical miles: no line of
// position lies farther from the DR than the Earth's circumference.
constexpr double kLargestIntercept = 21600;

// The Julian days of the dates the date step can take: every year a 16-bit
// year number holds, from 0h UT of 1 January -32768 to the end of 31
// December 32767 (the dates of 1800 to 2199 and far beyond). 0 is a sight
// of typed almanac data, or an empty slot.
bool IsStorableJulianDay(double julianDay) {
  static const double first = MidnightJulianDay(1, 1, INT16_MIN);
  static const double end = MidnightJulianDay(12, 31, INT16_MAX) + 1;
  return julianDay == 0 || (julianDay >= first && julianDay < end);
}

// Why a value that fits its field is none the program could have stored in
// it, or nullptr: a log reading no log shows (the log prompt refuses it), a
// position off the globe (typed latitudes and longitudes are refused beyond
// 90 and 180 degrees, and the DR step keeps them there), a Julian day of no
// date the program takes, a body number the almanac does not have, an
// intercept no sight can reach, an azimuth outside 0 to 360 degrees.
const char* ImpossibleValue(int field, double value) {
  switch (field) {
    case kLogReading:
      return std::fabs(value) >= kLogReadingLimitNm ? "holds a log reading no log shows" : nullptr;
    case kJulianDay:
      return IsStorableJulianDay(value) ? nullptr : "holds a Julian day of no date";
    case kDrLatitude:
      return std::fabs(value) > 90 ? "holds a latitude beyond 90 degrees" : nullptr;
    case kDrLongitude:
      return std::fabs(value) > 180 ? "holds a longitude beyond 180 degrees" : nullptr;
    case kBody: {
      // 0 in an empty slot, 1 to 196 the almanac's bodies, 197 typed almanac
      // data, 200 the Sun.
      const double body = RoundHalfEven(value);
      const bool known = (body >= 0 && body <= kExternalAlmanacBody) || body == kSun;
      return known ? nullptr : "holds a body number the almanac does not have";
    }
    case kIntercept:
      return std::fabs(value) > kLargestIntercept ? "holds an intercept no sight can have"
                                                  : nullptr;
    case kAzimuth:
      return value < 0 || value > 360 ? "holds an azimuth outside 0 to 360 degrees" : nullptr;
    default:
      return nullptr;
  }
}

// A slot whose log reading, held in single precision, is 0 is empty.
bool IsEmptySlotLog(double logReading) { return static_cast<float>(logReading) == 0; }

// The first empty slot ends the series, and every slot from it on is empty
// in every field: no run stores anything there, and what such a slot held
// would be hidden from the table, the fix and the sheet, then lost at the
// next store. "" when the slots are sound, else the problem line.
std::string EmptySlotProblem(const RegisterFileValues& values, const std::string& name) {
  auto value = [&](int field, int slot) { return values[LineOf(field, slot) - 1]; };
  auto line = [&](int field, int slot) {
    return "Line " + std::to_string(LineOf(field, slot)) + " of " + name;
  };
  int end = 0;  // the first empty slot
  for (int k = 1; k <= kRegisterFileSlots && end == 0; ++k) {
    if (IsEmptySlotLog(value(kLogReading, k))) end = k;
  }
  if (end == 0) return "";
  for (int k = end + 1; k <= kRegisterFileSlots; ++k) {
    if (!IsEmptySlotLog(value(kLogReading, k))) {
      return line(kLogReading, k) + " holds a sight after the empty slot " + std::to_string(end) +
             ".";
    }
  }
  for (int field = kDrLatitude; field < kRegisterFileFields; ++field) {
    for (int k = end; k <= kRegisterFileSlots; ++k) {
      if (value(field, k) != 0) {
        return line(field, k) + " holds a value in the empty slot " + std::to_string(k) + ".";
      }
    }
  }
  return "";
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
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].logReadingNm);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].drLatitudeDegrees);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].drLongitudeDegrees);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].julianDay);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].bodyNumber);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].interceptNm);
  for (int k = 1; k <= kRegisterFileSlots; ++k) put(s[k].azimuthDegrees);
  return text;
}

FileResult<RegisterFileValues> ParseRegisterFileText(std::string_view text,
                                                     std::string_view fileName) {
  const std::string name(fileName);
  // Blank lines at the end are no numbers: a text without its last lines is
  // short, not malformed.
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  RegisterFileValues read{};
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
      return Failed(FileFault::kDamaged, name + " holds more than its 49 numbers.");
    }
    double value = 0;
    NumberTextResult result = ParseNumberText(line, value);
    if (result != NumberTextResult::kNumber || !FitsItsField(count / kRegisterFileSlots, value)) {
      const char* what =
          result == NumberTextResult::kNotANumber ? " is not a number." : " is out of range.";
      return Failed(FileFault::kDamaged,
                    "Line " + std::to_string(lineNumber) + " of " + name + what);
    }
    if (const char* impossible = ImpossibleValue(count / kRegisterFileSlots, value)) {
      return Failed(FileFault::kDamaged,
                    "Line " + std::to_string(lineNumber) + " of " + name + " " + impossible + ".");
    }
    read[count++] = value;
  }
  if (count == 0) {
    return Failed(FileFault::kDamaged, name + " is empty: it holds none of its 49 numbers.");
  }
  if (count < kRegisterFileNumbers) {
    return Failed(FileFault::kDamaged,
                  name + " holds only " + std::to_string(count) + " of its 49 numbers.");
  }
  if (std::string problem = EmptySlotProblem(read, name); !problem.empty()) {
    return Failed(FileFault::kDamaged, problem);
  }
  return read;
}

void CopyRegisterFileValues(const RegisterFileValues& values, SightRegister& sights) {
  // Nothing of what the run held before stays: the slots from the stop on
  // are empty, as in the file.
  sights.slots.fill(SightRecord{});
  int stop = kRegisterFileSlots + 1;
  for (int k = 1; k <= kRegisterFileSlots; ++k) {
    auto value = [&](int field) { return values[LineOf(field, k) - 1]; };
    SightRecord& slot = sights.slots[k];
    slot.logReadingNm = static_cast<float>(value(kLogReading));
    slot.drLatitudeDegrees = value(kDrLatitude);
    slot.drLongitudeDegrees = value(kDrLongitude);
    slot.julianDay = value(kJulianDay);
    slot.bodyNumber = static_cast<std::int16_t>(RoundHalfEven(value(kBody)));
    slot.interceptNm = static_cast<float>(value(kIntercept));
    slot.azimuthDegrees = static_cast<float>(value(kAzimuth));
    if (slot.logReadingNm == 0) {
      slot = SightRecord{};
      stop = k;
      break;
    }
  }
  sights.sightNumber = static_cast<std::int16_t>(stop);
  sights.previousSightNumber = static_cast<std::int16_t>(stop - 1);
}

SightRecord RecordAsStored(const SightRecord& record) {
  auto back = [](double value) {
    double read = 0;
    ParseNumberText(FileNumberText(value), read);
    return read;
  };
  SightRecord stored = record;
  stored.logReadingNm = static_cast<float>(back(record.logReadingNm));
  stored.drLatitudeDegrees = back(record.drLatitudeDegrees);
  stored.drLongitudeDegrees = back(record.drLongitudeDegrees);
  stored.julianDay = back(record.julianDay);
  stored.interceptNm = static_cast<float>(back(record.interceptNm));
  stored.azimuthDegrees = static_cast<float>(back(record.azimuthDegrees));
  return stored;
}

FileResult<std::string> ReadRegisterFileContent(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  auto unreadable = [&](const std::string& reason) {
    return Failed(FileFault::kUnreadable, name + " cannot be read (" + reason + ").");
  };
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    if (error && error != std::errc::no_such_file_or_directory) return unreadable(error.message());
    // A symbolic link whose file is not there: the link is, and is named.
    std::error_code linkError;
    const std::filesystem::path target = std::filesystem::read_symlink(path, linkError);
    if (!linkError) {
      return Failed(FileFault::kMissing,
                    name + " is a symbolic link to " + target.string() + ", which is not there.");
    }
    return Failed(FileFault::kMissing, "There is no stored series (no " + name + ").");
  }
  // A directory, a device or a pipe is no register (and opening a pipe
  // would wait for a writer).
  if (!std::filesystem::is_regular_file(status)) {
    return unreadable(std::filesystem::is_directory(status) ? std::strerror(EISDIR)
                                                            : "not a regular file");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return unreadable(std::strerror(errno));
  std::string text(kRegisterFileMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad()) return unreadable(std::strerror(errno));
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kRegisterFileMaxBytes) {
    return Failed(FileFault::kUnreadable, name + " is far too large to be a sight register.");
  }
  return text;
}

FileResult<RegisterFileValues> ReadRegisterFile(const std::filesystem::path& path) {
  FileResult<std::string> content = ReadRegisterFileContent(path);
  if (!content) return content.problem();
  return ParseRegisterFileText(content.value(), path.filename().string());
}

}  // namespace sextavo
