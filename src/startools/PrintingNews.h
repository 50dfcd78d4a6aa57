#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "startools/Printout.h"

namespace sextavo {

// Writes text on the help row (row 25) from `column` to the row's end in
// place of what was there, and leaves the cursor where it was.
void WriteHelpRow(Screen& screen, int column, std::string text);

// A printout sent with the help row, from `column`, telling what is going on:
// "Printing the <what> ...", then "Printing the <what> on <printer> ..." once
// the printout is open (each shown at once: the print service may keep the
// program waiting), then "The <what> was sent to <printer>.". `send` sends
// the printout to platform.printer and tells the printer's name it is given
// once the printout is open; its code is returned (0, or printer_code).
int PrintWithNews(Platform& platform, int column, std::string_view what,
                  const std::function<int(const PrinterNamed& named)>& send);

}  // namespace sextavo
