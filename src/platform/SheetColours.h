#pragma once

#include <array>
#include <cstdint>

#include "platform/Canvas.h"

namespace sextavo {

struct RgbColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// The 16-colour palette of the 640 x 480 mode, by colour index (0 black, the
// background; 7 light grey; 14 yellow; 15 white).
inline constexpr std::array<RgbColour, 16> kSheetPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The colour the sheet and its text are drawn in: light grey in the
// 16-colour mode, the foreground (white) of the two-colour one.
inline constexpr std::uint8_t SheetDrawingColour(CanvasMode mode) {
  return mode == CanvasMode::k640x480 ? 7 : 15;
}

}  // namespace sextavo
