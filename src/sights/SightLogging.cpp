/*
 * Builds the log entry of the sight just worked and adds it to the sight log in the working
 * directory. CurrentSightEntry gathers the entry from the current register slot, the working
 * values and the last almanac results, so it must run while these still belong to that sight. A
 * caller may then adjust the entry before LogStoredSight writes it.
 */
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
  // Longitude by equal altitudes takes two times and no sextant reading, so the altitude in the
  // working values is not this sight's.
  if (method != SightMethod::kNoonLongitude) {
    entry.sextantDegrees = work.sextantAltitudeDegrees;
    entry.heightOfEyeFeet = work.heightOfEyeFeet;
    if (work.sextantAltitudeDegrees <= kHighestReadingWithConditions) {
      entry.airTemperatureCelsius = work.airTemperatureCelsius;
      entry.airPressureMillibars = work.airPressureMillibars;
    }
    entry.observedAltitudeDegrees = work.observedAltitudeDegrees;
  }
  const AlmanacResults& almanac = n.almanac.results;
  switch (method) {
    case SightMethod::kTypedAlmanac:
      entry.computedAltitudeDegrees = work.computedAltitudeDegrees;
      // GHA of the body is its SHA plus GHA of Aries, brought back into one turn: 300 + 100 gives
      // 40 degrees.
      entry.ghaDegrees = Normalize360(work.typedShaDegrees + work.typedGhaAriesDegrees);
      entry.declinationDegrees = work.typedDeclinationDegrees;
      break;
    case SightMethod::kBuiltInAlmanac:
    // For a run these are only starting values: RunEntry replaces them with those at the mean time
    // of the readings.
    case SightMethod::kRunOfSights:
      entry.computedAltitudeDegrees = work.computedAltitudeDegrees;
      entry.ghaDegrees = Normalize360(almanac.bodies.shaDegrees[body] + work.ghaAriesDegrees);
      entry.declinationDegrees = almanac.bodies.declinationDegrees[body];
      break;
    case SightMethod::kNoonLatitude:
      entry.declinationDegrees = almanac.bodies.declinationDegrees[kSun];
      // On the meridian the zenith distance is the difference of latitude and declination: DR 40
      // north with declination 20 south gives 90 - 60 = 30 degrees.
      entry.computedAltitudeDegrees =
          90 - std::fabs(slot.drLatitudeDegrees - *entry.declinationDegrees);
      break;
    case SightMethod::kNoonLongitude:
      break;
  }
  // The first sight has no earlier one to reckon a course or speed from.
  if (n.sights.sightNumber > 1) {
    entry.trueCourseDegrees = work.trueCourseDegrees;
    entry.speedKnots = SpeedSinceSight(n.sights.slots[n.sights.previousSightNumber],
                                       slot.logReadingNm, slot.julianDay);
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
  // Sights count from slot 1, so sight 3 passes slots 1 and 2, and sight 1 passes none.
  for (int k = 1; k < entry.sightNumber; ++k) {
    earlier.push_back(RecordAsStored(navigator.sights.slots[k]));
  }
  FileResult<LoggedAs> logged = LogSight(SightLogPath(navigator), stored, earlier);
  if (logged) return logged.value().note;
  return logged.text() + " The sight is stored in the register only.";
}

}  // namespace sextavo
