#pragma once

#include <filesystem>

namespace sextavo {

// Where the program's files are: the register and the star cache live in the
// working directory; planet files are looked up there first, then in the
// data directory that ships with the program.
struct FileLocations {
  std::filesystem::path workingDirectory{"."};
  std::filesystem::path dataDirectory;
};

// The current directory, and the installed data directory (or the source
// tree's data/ when the program runs from its build tree).
FileLocations DefaultFileLocations();

}  // namespace sextavo
