#pragma once

#include <filesystem>
#include <ostream>

namespace sextavo {

// "sextavo --log-csv": writes the CSV of the log at logPath (SightLogCsv.h,
// the sights in the order logged) to out and nothing else; no file is
// written, moved or made. A log that is missing (or holds no sights yet)
// gives the header row alone and 0. A log that cannot be read (damaged, or
// kept by a newer program) gives one line on err and 1, and so does a
// write to out that fails; otherwise 0.
int WriteSightLogCsvCommand(const std::filesystem::path& logPath, std::ostream& out,
                            std::ostream& err);

}  // namespace sextavo
