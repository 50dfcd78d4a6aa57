#include "platform/FileLocations.h"

#include <system_error>

namespace sextavo {

FileLocations DefaultFileLocations() {
  FileLocations files;
  files.dataDirectory = SEXTAVO_INSTALL_DATA_DIR;
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && std::filesystem::equivalent(exe.parent_path(), SEXTAVO_BUILD_DIR, error)) {
    files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
  }
  return files;
}

}  // namespace sextavo
