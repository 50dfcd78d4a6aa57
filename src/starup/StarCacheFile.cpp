#include "starup/StarCacheFile.h"

#include <algorithm>
#include <charconv>

#include "core/NumberText.h"
#include "platform/AtomicFile.h"

namespace sextavo {

std::string StarCacheText(const BodyTable& bodies) {
  // The text is made at every star update: the lines are written straight
  // into the text, made long enough for all of them first and cut to length.
  // Around each name: the number, two quotes, three commas, two numbers and
  // the line end.
  constexpr std::size_t kRoomBesideName = 8 + 5 + 2 * kFileNumberTextMax + 2;
  std::size_t room = 0;
  for (int slot = 1; slot <= 200; ++slot) room += kRoomBesideName + bodies.name[slot].size();
  std::string text(room, '\0');
  char* out = text.data();
  for (int slot = 1; slot <= 200; ++slot) {
    const std::string& name = bodies.name[slot];
    out = std::to_chars(out, out + 8, bodies.catalogueNumber[slot]).ptr;
    *out++ = ',';
    *out++ = '"';
    out = std::copy(name.begin(), name.end(), out);
    *out++ = '"';
    *out++ = ',';
    out = WriteFileNumberText(bodies.shaDegrees[slot], out);
    *out++ = ',';
    out = WriteFileNumberText(bodies.declinationDegrees[slot], out);
    *out++ = '\r';
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

FileResult<> WriteStarCache(const FileLocations& files, const BodyTable& bodies) {
  // No run reads the cache back (the first full query of every run updates
  // the stars): a flush to the disk would cost more than the file, so it is
  // left to the system, and the rename still never leaves half a file.
  FileResult<> written = WriteFileAtomically(files.workingDirectory / kStarCacheFileName,
                                             StarCacheText(bodies), Durability::kLeftToTheSystem);
  if (written) return written;
  return Failed(written.fault(), "Star.fle could not be written: " + written.text());
}

}  // namespace sextavo
