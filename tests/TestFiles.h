#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sextavo::testing {

// The whole content of a file, bytes as they are ("" when it cannot be read).
inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace sextavo::testing
