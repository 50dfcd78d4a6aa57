#include <benchmark/benchmark.h>

#include <string>

#include "platform/Screen.h"

namespace {

// Two screenfuls of picture lines, each 60 characters and an end of line, so
// that the second screenful scrolls the whole text screen row by row: the
// work of a long listing on the text screen.
void ScreenWriteAndScroll(benchmark::State& state) {
  const std::string line = " 3 Sun LL    34 12.4   10:42:17   1013.2   12.5   4.2  +0.2 ";
  for (auto _ : state) {
    sextavo::Screen screen;
    for (int i = 0; i < 2 * sextavo::Screen::kRows; ++i) {
      screen.write(line);
      screen.endLine();
    }
    benchmark::DoNotOptimize(screen.version());
  }
}

// Every row of a full text screen read back as text, as a screen test or a
// back end reads it.
void ScreenReadRows(benchmark::State& state) {
  sextavo::Screen screen;
  for (int row = 1; row <= sextavo::Screen::kRows; ++row) {
    screen.locate(row, 1);
    screen.write(std::string(sextavo::Screen::kColumns - 1, static_cast<char>('A' + row)));
  }
  for (auto _ : state) {
    std::size_t length = 0;
    for (int row = 1; row <= sextavo::Screen::kRows; ++row) length += screen.rowText(row).size();
    benchmark::DoNotOptimize(length);
  }
}

BENCHMARK(ScreenWriteAndScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenReadRows)->Unit(benchmark::kMicrosecond);

}  // namespace
