#include "starup/PlanetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/NumberText.h"

namespace sextavo {

namespace {

constexpr std::size_t kPlanetFileNumbers = 43;

// No coefficient of the series' five-year polynomials reaches 11 (the radius
// vector's constant term of Saturn, about 10 au, is the largest); ten times
// that is no planet file's number.
constexpr double kLargestCoefficient = 100;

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

}  // namespace

std::string PlanetsNotAvailableText(std::int16_t year) {
  return "Jupiter and Saturn are not available for " + std::to_string(year) + ": ";
}

std::string PlanetFileName(std::int16_t year) {
  // INT is the floor, so the years -1 .. -5 share the file of -5.
  int span = year / 5 * 5;
  if (span > year) span -= 5;
  return "yr-" + std::to_string(span) + ".dat";
}

namespace {

// The whole file into content; false with errno set when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

// True when path names a regular file (not a folder of that name).
bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FileResult<PlanetFileCoefficients> ReadPlanetFile(const FileLocations& files, PlanetFileMemo& memo,
                                                  std::int16_t year) {
  const std::string name = PlanetFileName(year);
  if (memo.name == name) return memo.coefficients;
  memo.name.clear();
  std::string path;
  for (const std::filesystem::path* directory : {&files.workingDirectory, &files.dataDirectory}) {
    if (directory->empty()) continue;
    std::string candidate = directory->native();
    if (candidate.back() != '/') candidate.push_back('/');
    candidate += name;
    if (IsRegularFile(candidate)) {
      path = std::move(candidate);
      break;
    }
  }
  if (path.empty()) {
    return Failed(FileFault::kMissing, PlanetsNotAvailableText(year) + "no planet file " + name);
  }
  errno = 0;
  std::string content;
  if (!ReadWholeFile(path, content)) {
    const int error = errno;
    return Failed(FileFault::kUnreadable,
                  PlanetsNotAvailableText(year) + "planet file " + name + " could not be read" +
                      (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
  }
  FileResult<PlanetFileCoefficients> parsed = ParsePlanetFileText(content);
  if (!parsed) {
    return Failed(parsed.fault(),
                  PlanetsNotAvailableText(year) + "planet file " + name + " " + parsed.text());
  }
  memo.name = name;
  memo.coefficients = parsed.value();
  return parsed;
}

FileResult<PlanetFileCoefficients> ParsePlanetFileText(std::string_view text) {
  const std::vector<std::string> fields = SplitFields(text);
  if (fields.size() < kPlanetFileNumbers) {
    return Failed(FileFault::kDamaged,
                  "holds " + std::to_string(fields.size()) + " numbers, not 43");
  }
  std::array<double, kPlanetFileNumbers> values{};
  for (std::size_t i = 0; i < kPlanetFileNumbers; ++i) {
    if (ParseNumberText(fields[i], values[i]) != NumberTextResult::kNumber) {
      return Failed(FileFault::kDamaged, "has \"" + ShownField(fields[i]) + "\" where number " +
                                             std::to_string(i + 1) + " should be");
    }
    // The epoch (number 1) is a Julian date; the file's years are checked
    // against it when it is used.
    if (i > 0 && std::fabs(values[i]) > kLargestCoefficient) {
      return Failed(FileFault::kDamaged, "has \"" + ShownField(fields[i]) + "\" as number " +
                                             std::to_string(i + 1) + ", far too large");
    }
  }
  PlanetFileCoefficients coefficients;
  coefficients.epochJulianDay = values[0];
  std::size_t next = 1;
  for (PlanetFileCoefficients::Planet* planet : {&coefficients.jupiter, &coefficients.saturn}) {
    for (std::array<double, 7>* polynomial :
         {&planet->longitude, &planet->latitude, &planet->radius}) {
      for (double& coefficient : *polynomial) coefficient = values[next++];
    }
  }
  return coefficients;
}

HeliocentricPlace EvaluatePlanetPolynomials(const PlanetFileCoefficients::Planet& planet,
                                            double t) {
  const auto evaluate = [t](const std::array<double, 7>& c) {
    double sum = 0;
    for (auto k = c.rbegin(); k != c.rend(); ++k) sum = sum * t + *k;
    return sum;
  };
  // The derivative in t, per day (t runs in units of 2000 days).
  const auto rate = [t](const std::array<double, 7>& c) {
    double sum = 0;
    for (std::size_t k = c.size() - 1; k >= 1; --k) sum = sum * t + static_cast<double>(k) * c[k];
    return sum / 2000;
  };
  HeliocentricPlace place;
  place.longitudeRadians = evaluate(planet.longitude);
  place.latitudeRadians = evaluate(planet.latitude);
  place.radiusAu = evaluate(planet.radius);
  place.longitudeRateRadiansPerDay = rate(planet.longitude);
  place.latitudeRateRadiansPerDay = rate(planet.latitude);
  place.radiusRateAuPerDay = rate(planet.radius);
  return place;
}

}  // namespace sextavo
