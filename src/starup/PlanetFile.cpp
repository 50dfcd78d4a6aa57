#include "starup/PlanetFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/NumberText.h"
#include "starup/Almanac.h"

namespace sextavo {

namespace {

constexpr std::size_t kPlanetFileNumbers = 43;

// The fields of the file, split at commas and line ends; blank lines carry no
// field, so a final line end or a trailing blank line is harmless.
std::vector<std::string> SplitFields(std::string_view content) {
  std::vector<std::string> fields;
  std::string line;
  std::istringstream lines{std::string(content)};
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = line.find(',', start);
      fields.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return fields;
}

// A field of a damaged file as a message shows it: its first 16 characters,
// anything but a printable ASCII character as '?'.
std::string ShownField(const std::string& field) {
  constexpr std::size_t kShown = 16;
  std::string shown;
  for (char c : field.substr(0, kShown)) shown += (c >= ' ' && c < 127) ? c : '?';
  if (field.size() > kShown) shown += "...";
  return shown;
}

std::string NotAvailable(std::int16_t year) {
  return "Jupiter and Saturn are not available for " + std::to_string(year) + ": ";
}

}  // namespace

std::string PlanetFileName(std::int16_t year) {
  // INT is the floor, so the years -1 .. -5 share the file of -5.
  int span = year / 5 * 5;
  if (span > year) span -= 5;
  return "yr-" + std::to_string(span) + ".dat";
}

bool ReadPlanetFile(const Almanac& almanac, std::int16_t year, PlanetFileCoefficients& coefficients,
                    std::string& problem) {
  const std::string name = PlanetFileName(year);
  std::filesystem::path path;
  for (const std::filesystem::path& directory : {almanac.workingDirectory, almanac.dataDirectory}) {
    std::error_code error;
    if (!directory.empty() && std::filesystem::is_regular_file(directory / name, error)) {
      path = directory / name;
      break;
    }
  }
  if (path.empty()) {
    problem = NotAvailable(year) + "no planet file " + name;
    return false;
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file || file.bad()) {
    const int error = errno;
    problem = NotAvailable(year) + "planet file " + name + " could not be read" +
              (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
    return false;
  }
  std::string fault;
  if (!ParsePlanetFileText(content.str(), coefficients, fault)) {
    problem = NotAvailable(year) + "planet file " + name + " " + fault;
    return false;
  }
  problem.clear();
  return true;
}

bool ParsePlanetFileText(std::string_view text, PlanetFileCoefficients& coefficients,
                         std::string& fault) {
  const std::vector<std::string> fields = SplitFields(text);
  if (fields.size() < kPlanetFileNumbers) {
    fault = "holds " + std::to_string(fields.size()) + " numbers, not 43";
    return false;
  }
  std::array<double, kPlanetFileNumbers> values{};
  for (std::size_t i = 0; i < kPlanetFileNumbers; ++i) {
    if (ParseNumberText(fields[i], values[i]) != NumberTextResult::kNumber) {
      fault = "has \"" + ShownField(fields[i]) + "\" where number " + std::to_string(i + 1) +
              " should be";
      return false;
    }
  }
  coefficients.epoch = values[0];
  std::size_t next = 1;
  for (PlanetFileCoefficients::Planet* planet : {&coefficients.jupiter, &coefficients.saturn}) {
    for (std::array<double, 7>* polynomial :
         {&planet->longitude, &planet->latitude, &planet->radius}) {
      for (double& coefficient : *polynomial) coefficient = values[next++];
    }
  }
  fault.clear();
  return true;
}

HeliocentricPlace EvaluatePlanetPolynomials(const PlanetFileCoefficients::Planet& planet,
                                            double t) {
  const auto evaluate = [t](const std::array<double, 7>& c) {
    double sum = 0;
    for (auto k = c.rbegin(); k != c.rend(); ++k) sum = sum * t + *k;
    return sum;
  };
  HeliocentricPlace place;
  place.longitude = evaluate(planet.longitude);
  place.latitude = evaluate(planet.latitude);
  place.radius = evaluate(planet.radius);
  return place;
}

}  // namespace sextavo
