/*
 * Reads the log once and writes its sights and its fixes from that one reading, so both files show
 * the same state of the log. The two writes do not depend on each other: if the CSV fails, the GPX
 * is still tried.
 */
#include "sightlog/SightLogExport.h"

#include <array>

#include "platform/AtomicFile.h"
#include "sightlog/FixesGpx.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCsv.h"

namespace sextavo {

namespace {

std::string DateStamp(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  std::array<char, 16> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d", &utc);
  return stamp.data();
}

}  // namespace

SightLogExport ExportSightLog(const std::filesystem::path& logPath,
                              const std::filesystem::path& directory, std::time_t when,
                              std::string_view creator) {
  const std::string stamp = DateStamp(when);
  // These names have to keep matching the patterns kSightLogCsvNames and kFixesGpxNames in the
  // header.
  SightLogExport done{
      directory / ("sightlog-" + stamp + ".csv"), directory / ("fixes-" + stamp + ".gpx"), {}, {}};
  FileResult<SightLogContents> log = ReadSightLog(logPath);
  if (!log) {
    done.csvWritten = log.problem();
    done.gpxWritten = log.problem();
    return done;
  }
  done.csvWritten = WriteFileAtomically(done.csv, SightLogCsv(log.value().sights));
  done.gpxWritten = WriteFileAtomically(done.gpx, FixesGpx(log.value().fixes, creator));
  return done;
}

}  // namespace sextavo
