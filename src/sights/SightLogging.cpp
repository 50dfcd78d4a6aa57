#include "sights/SightLogging.h"

#include <cmath>
#include <vector>

#include "core/Angles.h"
#include "sightlog/SightLog.h"
#include "sightmath/RegisterFile.h"
#include "sightmath/RunOfSights.h"

namespace sextavo {

namespace {

// The temperature and pressure are asked, and used, at 15 degrees or below.
constexpr double kHighestReadingWithConditions = 15;

}  // namespace

std::filesystem::path SightLogPath(const Navigator& navigator) {
  return navigator.platform.files.workingDirectory / kSightLogFileName;
}

LoggedSight CurrentSightEntry(const Navigator& n, SightMethod method) {
  const SightRecord& slot = n.sights.current();
  const SightWork& work = n.work;
  const BodyNumber body = slot.bodyNumber;
  LoggedSight entry;
  entry.sightNumber = n.sights.sightNumber;
  entry.method = method;
  entry.record = slot;
  entry.bodyName =
      body == kExternalAlmanacBody ? "Almanac Entry" : n.almanac.results.bodies.name[body];
  if (body == kSun || body == kMoon) entry.upperLimb = work.limb == "u" || work.limb == "U";
  if (method != SightMethod::kNoonLongitude) {
    entry.sextantDegrees = work.sextantAltitude;
    entry.heightOfEyeFeet = work.heightOfEye;
    if (work.sextantAltitude <= kHighestReadingWithConditions) {
      entry.airTemperatureCelsius = work.airTemperature;
      entry.airPressureMillibars = work.airPressure;
    }
    entry.observedAltitude = work.observedAltitude;
  }
  const AlmanacResults& almanac = n.almanac.results;
  switch (method) {
    case SightMethod::kTypedAlmanac:
      entry.computedAltitude = work.computedAltitude;
      entry.ghaDegrees = Normalize360(work.typedSha + work.typedGhaAries);
      entry.declinationDegrees = work.typedDeclination;
      break;
    case SightMethod::kBuiltInAlmanac:
    case SightMethod::kRunOfSights:
      entry.computedAltitude = work.computedAltitude;
      entry.ghaDegrees = Normalize360(almanac.bodies.sha[body] + work.ghaAries);
      entry.declinationDegrees = almanac.bodies.declination[body];
      break;
    case SightMethod::kNoonLatitude:
      entry.declinationDegrees = almanac.bodies.declination[kSun];
      entry.computedAltitude = 90 - std::fabs(slot.drLatitude - *entry.declinationDegrees);
      break;
    case SightMethod::kNoonLongitude:
      break;
  }
  if (n.sights.sightNumber > 1) {
    entry.trueCourseDegrees = work.trueCourse;
    entry.speedKnots = SpeedSinceSight(n.sights.slots[n.sights.previousSightNumber],
                                       slot.logReading, slot.julianDay);
  }
  entry.offeredCorrectionArcmin = work.offeredCorrectionArcmin;
  entry.correctionApplied = work.correctionApplied;
  return entry;
}

std::string LogStoredSight(const Navigator& navigator, const LoggedSight& entry) {
  // The log keeps the register's records as the file keeps them, by which
  // the screens of a later run find them again.
  LoggedSight stored = entry;
  stored.record = RecordAsStored(entry.record);
  std::vector<SightRecord> earlier;
  for (int k = 1; k < entry.sightNumber; ++k) {
    earlier.push_back(RecordAsStored(navigator.sights.slots[k]));
  }
  FileResult<LoggedAs> logged = LogSight(SightLogPath(navigator), stored, earlier);
  if (logged) return logged.value().note;
  return logged.text() + " The sight is stored in the register only.";
}

}  // namespace sextavo
