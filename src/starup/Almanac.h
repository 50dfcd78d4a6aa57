#pragma once

#include <cstdint>
#include <string>

#include "core/FileResult.h"
#include "platform/FileLocations.h"
#include "starup/AlmanacResults.h"
#include "starup/PlanetFile.h"
#include "starup/QueryScope.h"
#include "starup/StarUpdate.h"

namespace sextavo {

// What the last full query found wrong with the almanac's files (the almanac
// itself writes nothing on the screen; the sight screens word these). Each
// is a success before any full query and when nothing was wrong.
struct AlmanacMessages {
  // The planet file of the last full query's year: missing, unreadable,
  // damaged, made for other years, or giving no place.
  FileResult<> planetFile;
  // The star cache the last full query wrote (a success when no update was due).
  FileResult<> starCache;
};

// What the almanac keeps between queries only to do less work: none of it
// changes a result.
struct AlmanacCaches {
  PlanetFileMemo planetFile;
  StarDirections starDirections;
};

// Everything one run of the program keeps of the almanac. Planet files are
// read from files.workingDirectory first, then from files.dataDirectory; the
// star cache "Star.fle" is written in files.workingDirectory unless
// writesStarCache is false (the almanac pages, which keep their stars in
// memory and leave no file behind).
struct Almanac {
  AlmanacResults results;
  FileLocations files;
  AlmanacMessages messages;
  AlmanacCaches caches;
  bool writesStarCache = true;
};

// One query for the instant julianDay (Julian date, UT scale) in the given
// scope; year is the four-digit calendar year of that date and chooses the
// planet file. Writes into almanac.results what the scope computes and
// leaves the rest as it was; a full query also sets almanac.messages.
void QueryAlmanac(double julianDay, std::int16_t year, QueryScope scope, Almanac& almanac);

// The single call into the almanac, in the program's flags. Fills almanac
// for the instant julianDay (Julian date, UT scale); year is the four-digit
// calendar year of that date and chooses the planet file. eventPass = 1:
// only the Sun's and the Moon's SHA and declination, nothing that depends on
// distance, no planets and no stars. sunAndMoonOnly = 1: the Sun and the
// Moon in full, no planets and no stars. almanacPrepared other than 1: the
// tables are zero-filled first; the query sets it to 1. Any value other than
// 1 in the flags counts as off.
void AlmanacQuery(double& julianDay, std::int16_t& year, std::int16_t& eventPass,
                  std::int16_t& sunAndMoonOnly, std::int16_t& almanacPrepared, Almanac& almanac);

// The line of a report for the screen: "" for a success.
inline std::string ProblemLine(const FileResult<>& report) {
  return report ? std::string() : report.text();
}

}  // namespace sextavo
