#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "core/FileResult.h"

namespace sextavo {

// Whether a file written atomically must be on the disk before it replaces
// the old one.
enum class Durability {
  // Flushed to the disk (fsync) before the rename: after a power cut the
  // name holds the old file or the whole new one. For what a run reads back.
  kFlushedToDisk,
  // Renamed as soon as written: a crash of the program still leaves the old
  // file or the new one, but a power cut may leave an empty one. For a file
  // no run reads back, where the flush would cost more than the file.
  kLeftToTheSystem,
};

// Writes content to a temporary file beside path (path + ".tmp-" and six
// characters) and renames it over path, so that a crash, a kill or a full
// disk leaves either the old file or the new one, never half of it. While
// it is written the temporary file is locked (flock), which tells
// RemoveAbandonedTemporaryFiles of another run to leave it alone. On failure
// removes the temporary file and returns kNotWritten with the system's short
// reason ("No space left on device").
FileResult<> WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                 Durability durability = Durability::kFlushedToDisk);

// Removes from directory the temporary files of atomic writes that were cut
// short by a kill or a crash: each file named after one of patterns (a file
// name, where one "*" stands for any text: "sheet-*.png") with ".tmp-" and
// six characters after it. A temporary file whose writer is still at work
// (it holds the file's lock) is left alone, and so is everything else.
// Returns how many files were removed.
int RemoveAbandonedTemporaryFiles(const std::filesystem::path& directory,
                                  std::initializer_list<std::string_view> patterns);

// Moves path aside to the first of the names aside, aside.2, aside.3, ...
// that does not exist yet, never replacing a file that is there (the kernel
// refuses the rename when the name is taken; a file system that cannot do
// that gets a hard link for a plain file). Returns the name it went to; on
// failure kNotWritten with a short reason, and path stays where it was.
FileResult<std::filesystem::path> MoveAsideWithoutReplacing(const std::filesystem::path& path,
                                                            const std::filesystem::path& aside);

}  // namespace sextavo
