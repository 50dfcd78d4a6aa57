#include "plotting/LineStyle.h"

namespace sextavo {

LineMask SightLineStyle(int sight) {
  // Two styles, which stay apart where the sheet is drawn in Braille (each
  // dot 4 pixels across and 2 down): a solid line, and dashes of 5 pixels
  // on and 11 off, which along a row always light two dots and leave two
  // dark, wherever a dash begins. Dots would read as the dotted grid; more
  // dash patterns would merge into one another there. The number on each
  // line tells the lines of one style apart.
  constexpr LineMask kDashed = 0xF800;
  if (sight < 1 || sight > kStyledSights || sight % 2 == 1) return kSolidLine;
  return kDashed;
}

}  // namespace sextavo
