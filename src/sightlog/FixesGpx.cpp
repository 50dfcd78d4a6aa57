/*
 * Builds the whole GPX document as one string: the header, one waypoint for each fix, then the
 * closing tag. The creator and the descriptions pass through Escaped, the coordinates through
 * Decimal. Positions come in west positive, so the longitude is turned round by EastLongitude
 * before it is written.
 */
#include "sightlog/FixesGpx.h"

#include <cmath>
#include <cstdio>

#include "sightlog/UtcInstant.h"

namespace sextavo {

namespace {

// Text within an element or an attribute.
std::string Escaped(std::string_view text) {
  // One pass over the input means the "&" of an entity just written is not escaped again. Bytes of
  // multi-byte UTF-8 characters match no case and are copied unchanged.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A decimal of nine places (GPX's decimal degrees take no exponent).
std::string Decimal(double degrees) {
  char text[32];
  // Adding 0.0 turns a negative zero, which negating longitude 0 produces, into a plain zero, so
  // no "-0.000000000" is written for it.
  std::snprintf(text, sizeof text, "%.9f", degrees + 0.0);
  return text;
}

// West-positive degrees as GPX's east-positive longitude, -180 to 180.
double EastLongitude(double westLongitude) {
  // The remainder brings any angle into -180 to 180: 190 west becomes -190, then 170 east.
  double east = std::remainder(-westLongitude, 360.0);
  // GPX longitudes stop short of +180, so the date line is written as -180 from either side.
  if (east == 180 || east == -180) east = -180;
  return east;
}

// "1 and 3", "1-4", "1, 2 and 4".
std::string SightsText(const std::vector<int>& numbers) {
  // The dash needs at least three numbers, so 1 and 2 stay "1 and 2"; this also keeps front() and
  // back() away from an empty list.
  bool consecutive = numbers.size() > 2;
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    if (numbers[i] != numbers[i - 1] + 1) consecutive = false;
  }
  if (consecutive) {
    return std::to_string(numbers.front()) + "-" + std::to_string(numbers.back());
  }
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::string Description(const LoggedFix& fix) {
  const std::string how = fix.method == FixMethod::kBestFix ? "Best fix of sights " : "Sights ";
  return how + SightsText(fix.sightNumbers) + ", series " + std::to_string(fix.series);
}

}  // namespace

std::string FixesGpx(std::span<const LoggedFix> fixes, std::string_view creator) {
  std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"" +
      Escaped(creator) +
      "\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
  for (const LoggedFix& fix : fixes) {
    gpx += "  <wpt lat=\"" + Decimal(fix.position.latitudeDegrees) + "\" lon=\"" +
           Decimal(EastLongitude(fix.position.longitudeDegrees)) + "\">\n";
    // The GPX schema fixes the order of a waypoint's children: time before name, name before desc.
    if (fix.julianDay) gpx += "    <time>" + UtcIsoText(*fix.julianDay) + "</time>\n";
    gpx += "    <name>Fix " + std::to_string(fix.id) + "</name>\n";
    gpx += "    <desc>" + Escaped(Description(fix)) + "</desc>\n";
    gpx += "  </wpt>\n";
  }
  gpx += "</gpx>\n";
  return gpx;
}

}  // namespace sextavo
