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

}  // namespace sextavo
