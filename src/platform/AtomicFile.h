#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sextavo {

// Writes content to a temporary file beside path, flushes it to disk and
// renames it over path, so that a crash, a kill or a full disk leaves either
// the old file or the new one, never half of it. On failure returns false,
// removes the temporary file and puts a short reason in error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string& error);

// Moves path aside to the first of the names aside, aside.2, aside.3, ...
// that does not exist yet, never replacing a file that is there (the kernel
// refuses the rename when the name is taken; a file system that cannot do
// that gets a hard link for a plain file). On success puts the name it went
// to in movedTo; on failure returns false with a short reason in error and
// leaves path where it was.
bool MoveAsideWithoutReplacing(const std::filesystem::path& path,
                               const std::filesystem::path& aside, std::filesystem::path& movedTo,
                               std::string& error);

}  // namespace sextavo
