#include "starup/StarCacheFile.h"

#include "platform/AtomicFile.h"
#include "core/NumberText.h"
#include "starup/Almanac.h"

namespace sextavo {

std::string StarCacheText(const BodyTable& bodies) {
  std::string text;
  text.reserve(200 * 48);
  for (int slot = 1; slot <= 200; ++slot) {
    text += std::to_string(bodies.catalogueNumber[slot]);
    text += ",\"";
    text += bodies.name[slot];
    text += "\",";
    text += FileNumberText(bodies.sha[slot]);
    text += ',';
    text += FileNumberText(bodies.declination[slot]);
    text += "\r\n";
  }
  return text;
}

void WriteStarCache(Almanac& almanac) {
  std::string error;
  if (WriteFileAtomically(almanac.workingDirectory / "Star.fle", StarCacheText(almanac.bodies),
                          error)) {
    almanac.starCacheProblem.clear();
  } else {
    almanac.starCacheProblem = "Star.fle could not be written: " + error;
  }
}

}  // namespace sextavo
