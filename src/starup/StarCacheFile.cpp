#include "starup/StarCacheFile.h"

#include <array>
#include <charconv>
#include <cstring>

#include "core/NumberText.h"
#include "platform/AtomicFile.h"
#include "starup/Almanac.h"

namespace sextavo {

namespace {

// The longest name a line of the cache is put together with in one piece.
constexpr std::size_t kLongestInlineName = 64;
// Number, quotes, commas, two numbers and the line end around the name.
constexpr std::size_t kLineRoom = 8 + 5 + 2 * kFileNumberTextMax + 2 + kLongestInlineName;

// One line of the cache at out, the name left out when it is too long for the
// room of a line (none of the program's is); returns the end.
char* WriteLine(const BodyTable& bodies, int slot, char* out, bool withName) {
  const std::string& name = bodies.name[slot];
  out = std::to_chars(out, out + 8, bodies.catalogueNumber[slot]).ptr;
  *out++ = ',';
  *out++ = '"';
  if (withName) {
    std::memcpy(out, name.data(), name.size());
    out += name.size();
  }
  return out;
}

char* WriteLineRest(const BodyTable& bodies, int slot, char* out) {
  *out++ = '"';
  *out++ = ',';
  out = WriteFileNumberText(bodies.sha[slot], out);
  *out++ = ',';
  out = WriteFileNumberText(bodies.declination[slot], out);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

}  // namespace

std::string StarCacheText(const BodyTable& bodies) {
  // The text is made at every star update: all lines are put together in one
  // buffer and become the text in one piece.
  std::array<char, 200 * kLineRoom> buffer;  // 33 kB, left unset: written before read
  std::string text;
  char* out = buffer.data();
  for (int slot = 1; slot <= 200; ++slot) {
    const bool inlineName = bodies.name[slot].size() <= kLongestInlineName;
    out = WriteLine(bodies, slot, out, inlineName);
    if (!inlineName) {
      text.append(buffer.data(), out);
      text.append(bodies.name[slot]);
      out = buffer.data();
    }
    out = WriteLineRest(bodies, slot, out);
  }
  text.append(buffer.data(), out);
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
