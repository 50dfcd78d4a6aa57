#pragma once

#include <filesystem>
#include <string>

#include "sightlog/LoggedSight.h"
#include "sights/Navigator.h"

namespace sextavo {

// The sight log of the working directory (sightlog/SightLog.h).
std::filesystem::path SightLogPath(const Navigator& navigator);

// The current sight as the log keeps it: the register's current slot and
// the working values of the sight (the body's name, limb, sextant reading
// and conditions, Ho and Hc, the almanac's GHA and declination, the course
// and speed from the previous sight, the correction offered), for the
// method given: the built-in almanac (choice 5), typed almanac data (choice
// 4; its GHA and declination as typed), a noon latitude (Hc the meridian
// altitude at the DR latitude, no GHA) or a noon longitude (no reading,
// no Ho or Hc: its two times are its readings). A run of sights adds its
// readings and its altitudes at their mean time itself.
LoggedSight CurrentSightEntry(const Navigator& navigator, SightMethod method);

// Adds the current sight, just stored in the register, to the log, its
// record as the register file keeps it (RecordAsStored): its series is
// found from the register's earlier slots. Answers the line the
// navigator is to be told: "" when it was logged, the log's note when a
// damaged log was moved aside, or why it could not be logged (the sight is
// in the register all the same).
std::string LogStoredSight(const Navigator& navigator, const LoggedSight& entry);

}  // namespace sextavo
