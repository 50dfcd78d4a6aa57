#pragma once

#include <string>

namespace sextavo {

// The UTC instant of a Julian day (UT), rounded to the whole second, as
// ISO 8601 text: "2024-03-01T12:34:56Z". Julian days from 1721425.5 (the
// year 1) to 5373484.5 (the year 9999).
std::string UtcIsoText(double julianDay);

// The same instant in two parts, as the log's list shows it: "2024-03-01"
// and "12:34:56".
std::string UtcDateText(double julianDay);
std::string UtcTimeText(double julianDay);

// An hour of the UT day (0 to 24, as typed) rounded to the whole second:
// "09:05:30"; 24 h and more are taken into the day (modulo 24 hours).
std::string ClockTimeText(double utHours);

}  // namespace sextavo
