#include "sightlog/SightLogExport.h"

#include <algorithm>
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
  SightLogExport done{
      directory / ("sightlog-" + stamp + ".csv"), directory / ("fixes-" + stamp + ".gpx"), {}, {}};
  std::vector<LoggedSight> sights;
  std::vector<LoggedFix> fixes;
  FileResult<SightLog> log = SightLog::OpenForReading(logPath);
  if (log) {
    FileResult<std::vector<LoggedSight>> read = log.value().sights();
    FileResult<std::vector<LoggedFix>> readFixes = log.value().fixes();
    if (!read || !readFixes) {
      const FileProblem problem = !read ? read.problem() : readFixes.problem();
      done.csvWritten = problem;
      done.gpxWritten = problem;
      return done;
    }
    sights = std::move(read.value());
    fixes = std::move(readFixes.value());
  } else if (log.fault() != FileFault::kMissing) {
    done.csvWritten = log.problem();
    done.gpxWritten = log.problem();
    return done;
  }
  // The export is written in the order the sights were taken into the log.
  std::reverse(sights.begin(), sights.end());
  done.csvWritten = WriteFileAtomically(done.csv, SightLogCsv(sights));
  done.gpxWritten = WriteFileAtomically(done.gpx, FixesGpx(fixes, creator));
  return done;
}

}  // namespace sextavo
