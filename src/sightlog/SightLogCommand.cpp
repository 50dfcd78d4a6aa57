/*
 * Turns the log into CSV text in memory before anything reaches out, so a log that cannot be read
 * leaves out empty.
 */
#include "sightlog/SightLogCommand.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "sightlog/SightLog.h"
#include "sightlog/SightLogCsv.h"

namespace sextavo {

int WriteSightLogCsvCommand(const std::filesystem::path& logPath, std::ostream& out,
                            std::ostream& err) {
  FileResult<SightLogContents> log = ReadSightLog(logPath);
  if (!log) {
    err << "sextavo: " << log.text() << "\n";
    return 1;
  }
  const std::string csv = SightLogCsv(log.value().sights);
  // Cleared first, so a nonzero errno after a failed write or flush is not left over from reading
  // the log.
  errno = 0;
  out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  out.flush();
  if (!out) {
    const int code = errno;
    err << "sextavo: the sight log could not be written to standard output"
        << (code != 0 ? std::string(": ") + std::strerror(code) : std::string()) << "\n";
    return 1;
  }
  return 0;
}

}  // namespace sextavo
