#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace sextavo {

// One line of a printout: its text, or a form feed.
struct PrintedLine {
  std::string text;
  bool formFeed = false;
};

// Told the name of the printer a printout goes to ("" where the printer has
// none to tell), once the printout is open.
using PrinterNamed = std::function<void(const std::string& printer)>;

// Sends the lines to the printer as one printout, listed by the print
// service under name. Returns 0, or the failure code of the first operation
// that failed (printer_code); a printout that opened is then let go (closed).
// No printer at all fails as one that cannot be reached. Once the printout
// is open, sending is told the printer's name (Printer::destination) before
// the lines go to it.
int SendPrintout(Printer* printer, const PrintJobName& name, const std::vector<PrintedLine>& lines,
                 const PrinterNamed& sending = {});

}  // namespace sextavo
