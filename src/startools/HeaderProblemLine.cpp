/*
 * Picks one line from the almanac's messages, a planet file problem going before a star cache one.
 * The full text with its indent is preferred; when too long, a planet problem is reworded by its
 * fault and a star cache one is cut.
 */
#include "startools/HeaderProblemLine.h"

#include "platform/Screen.h"
#include "starup/PlanetFile.h"

namespace sextavo {

std::string HeaderProblemLine(const AlmanacMessages& messages, std::int16_t year,
                              std::string_view indent) {
  constexpr std::size_t kWidth = Screen::kColumns - 1;
  const bool planets = !messages.planetFile;
  const std::string problem = ProblemLine(planets ? messages.planetFile : messages.starCache);
  if (problem.empty()) return problem;
  const std::string indented = std::string(indent) + problem;
  if (indented.size() <= kWidth) return indented;
  // The indent is given up here to leave more of the message readable before the cut.
  if (!planets) return problem.substr(0, kWidth);
  const std::string file = PlanetFileName(year);
  std::string reason;
  switch (messages.planetFile.fault()) {
    case FileFault::kMissing:
      reason = "no planet file " + file;
      break;
    case FileFault::kUnreadable:
      reason = file + " cannot be read";
      break;
    default:
      reason = file + " cannot be used";
      break;
  }
  return (std::string(indent) + PlanetsNotAvailableText(year) + reason).substr(0, kWidth);
}

}  // namespace sextavo
