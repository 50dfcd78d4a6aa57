#include "starup/StarCacheFile.h"

#include <charconv>
#include <cstring>

#include "core/NumberText.h"
#include "platform/AtomicFile.h"
#include "starup/Almanac.h"

namespace sextavo {

std::string StarCacheText(const BodyTable& bodies) {
  // Each line is put together in a buffer of its own and appended whole: the
  // text is made at every star update.
  std::string text;
  text.reserve(200 * 80);
  char line[200];
  for (int slot = 1; slot <= 200; ++slot) {
    const std::string& name = bodies.name[slot];
    char* out = std::to_chars(line, line + 8, bodies.catalogueNumber[slot]).ptr;
    *out++ = ',';
    *out++ = '"';
    // A name too long for the line's buffer (none of the program's) is
    // appended on its own.
    const bool longName = name.size() > 64;
    if (longName) {
      text.append(line, out);
      text.append(name);
      out = line;
    } else {
      std::memcpy(out, name.data(), name.size());
      out += name.size();
    }
    *out++ = '"';
    *out++ = ',';
    out = WriteFileNumberText(bodies.sha[slot], out);
    *out++ = ',';
    out = WriteFileNumberText(bodies.declination[slot], out);
    *out++ = '\r';
    *out++ = '\n';
    text.append(line, out);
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
