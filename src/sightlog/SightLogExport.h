#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileResult.h"

namespace sextavo {

// The names of the export files ("*" for the date), for the start-up's
// removal of what a killed export left.
inline constexpr const char* kSightLogCsvNames = "sightlog-*.csv";
inline constexpr const char* kFixesGpxNames = "fixes-*.gpx";

// The two files of an export, and what became of each.
struct SightLogExport {
  std::filesystem::path csv, gpx;
  FileResult<> csvWritten, gpxWritten;
};

// Writes the log at logPath as sightlog-YYYYMMDD.csv (SightLogCsv.h) and its
// fixes as fixes-YYYYMMDD.gpx (FixesGpx.h) in directory, named by the UTC
// date of `when`, each whole and atomically (an export of the same day
// replaces the one before, which the new one holds whole). A log that
// cannot be read fails both with its line.
SightLogExport ExportSightLog(const std::filesystem::path& logPath,
                              const std::filesystem::path& directory, std::time_t when,
                              std::string_view creator);

}  // namespace sextavo
