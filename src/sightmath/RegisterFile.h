#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileResult.h"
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

// Reads the text of the register file fileName into its 49 values. Lines end
// with LF or CR LF; blank lines after the 49th are allowed. Every value must
// be a number (ParseNumberText: D or E exponents, no inf or nan) that fits its
// field: a single-precision field within the float range, a body number
// within 16 bits once rounded. It must also be one the program could have
// stored: a log reading within +/-kLogReadingLimitNm, a latitude within 90 and
// a longitude within 180 degrees, a Julian day of a date the date step takes
// (0 for none), a body number of the almanac (0 to 197, or 200), an
// intercept within 21600 nm, an azimuth from 0 to 360 degrees. The first
// slot whose log reading is 0 ends the series, and every slot from it on
// must hold 0 in every field: a sight after it would be hidden. A text that
// is not sound is kDamaged, with the one plain line that tells the navigator
// what is wrong, without indentation ("Sightfil.e holds only 12 of its 49
// numbers.", "Line 8 of Sightfil.e holds a latitude beyond 90 degrees.",
// "Line 3 of Sightfil.e holds a sight after the empty slot 2.").
FileResult<RegisterFileValues> ParseRegisterFileText(std::string_view text,
                                                     std::string_view fileName);

// Replaces the whole register in memory by a sound file's: slots 1 to 7 in
// order, until the first slot whose log reading is 0; that slot and every
// later one are empty, whatever sights held before. The body number is
// rounded to the nearest whole number, a half to even. sightNumber becomes
// the stopping slot (8 when no log reading is 0) and previousSightNumber one
// less.
void CopyRegisterFileValues(const RegisterFileValues& values, SightRegister& sights);

// A slot as the register file gives it back once stored: each value through
// the file's number text (16 significant digits) and read again, so that a
// record of a sight just stored and the same sight read from the file in a
// later run are one and the same.
SightRecord RecordAsStored(const SightRecord& record);

// Files larger than this cannot be a register (49 short lines).
inline constexpr std::size_t kRegisterFileMaxBytes = 64 * 1024;

// The whole text of the register file at path, or why it cannot be had, in
// one plain line that names the file: kMissing "There is no stored series (no
// Sightfil.e)." or, for a symbolic link whose file is missing, "Sightfil.e
// is a symbolic link to /media/log/Sightfil.e, which is not there.";
// kUnreadable "Sightfil.e cannot be read (Permission denied)." or, above
// kRegisterFileMaxBytes, "Sightfil.e is far too large to be a sight
// register.".
FileResult<std::string> ReadRegisterFileContent(const std::filesystem::path& path);

// The values of the register file at path: its text read and parsed, or the
// first problem of either.
FileResult<RegisterFileValues> ReadRegisterFile(const std::filesystem::path& path);

}  // namespace sextavo
