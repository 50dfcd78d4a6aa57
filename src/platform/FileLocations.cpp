#include "platform/FileLocations.h"

#include <system_error>

namespace sextavo {

FileLocations DefaultFileLocations() {
  FileLocations files;
  files.dataDirectory = SEXTAVO_INSTALL_DATA_DIR;
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return files;
  auto exeDirectory = exe.parent_path();
  if (std::filesystem::equivalent(exeDirectory, SEXTAVO_BUILD_DIR, error)) {
    files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
    return files;
  }
  // An installation moved to another prefix (cmake --install --prefix, a
  // package) keeps its data beside the binary: PREFIX/bin and PREFIX/share.
  auto besideBinary = exeDirectory.parent_path() / "share" / "sextavo";
  if (std::filesystem::is_directory(besideBinary, error)) files.dataDirectory = besideBinary;
  return files;
}

}  // namespace sextavo
