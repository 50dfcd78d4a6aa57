#pragma once

#include <cstdio>
#include <string>

namespace sextavo::testing {

// The output of a shell command, and whether it ended with status 0.
inline std::string CommandOutput(const std::string& command, bool& ok) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ok = false;
    return output;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ok = pclose(pipe) == 0;
  return output;
}

}  // namespace sextavo::testing
