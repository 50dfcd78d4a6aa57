// libFuzzer target for one reader, chosen at build time by SEXTAVO_FUZZ_CHECK
// (a check of FuzzChecks.h); fuzz/CMakeLists.txt builds one per reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzChecks.h"

#ifndef SEXTAVO_FUZZ_CHECK
#error "SEXTAVO_FUZZ_CHECK names the check to fuzz"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem = sextavo::fuzz::SEXTAVO_FUZZ_CHECK(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "reader property broken: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
