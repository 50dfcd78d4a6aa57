#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sightlog/LoggedSight.h"

namespace sextavo {

// The log as comma-separated values for a spreadsheet: a header row, then
// one row a sight in the order given, every field of the log: its number,
// series and slot, the method, the UTC instant (ISO 8601, to the second)
// and its Julian day, the body and limb, the reading and the conditions,
// Ho, Hc, Zn and the intercept, the almanac's GHA and declination, the DR,
// log, course and speed, the correction offered and whether it was
// applied, the known position and the error, and the readings
// ("12:01:05 30.256389; 12:02:10 30.260111 dropped", a noon longitude's
// times alone). Numbers are degrees, nautical miles, knots, minutes of arc
// and feet as the columns' names say, with every digit their value holds
// (the shortest text that reads back to it); a field the sight has not is
// empty. Text with a comma, a quote or a line end is quoted. Rows end in a
// line feed.
inline constexpr std::string_view kSightLogCsvHeader =
    "id,series,sight_number,method,utc,julian_day,body_number,body,limb,sextant_deg,"
    "height_of_eye_ft,temperature_c,pressure_mb,ho_deg,hc_deg,zn_deg,intercept_nm,gha_deg,"
    "declination_deg,dr_latitude_deg,dr_longitude_deg,log_reading_nm,course_deg,speed_kn,"
    "correction_offered_arcmin,correction_applied,known_latitude_deg,known_longitude_deg,"
    "error_arcmin,readings\n";

std::string SightLogCsv(std::span<const LoggedSight> sights);

}  // namespace sextavo
