#include "startools/Printout.h"

namespace sextavo {

int SendPrintout(Printer* printer, const PrintJobName& name, const std::vector<PrintedLine>& lines,
                 const PrinterNamed& sending) {
  if (printer == nullptr) return printer_code::kDeviceTimeout;
  // A printout that did not open has nothing to let go of.
  int code = printer->open(name);
  if (code != printer_code::kOk) return code;
  if (sending) sending(printer->destination());
  for (const PrintedLine& line : lines) {
    code = line.formFeed ? printer->formFeed() : printer->writeLine(line.text);
    if (code != printer_code::kOk) {
      printer->close();
      return code;
    }
  }
  return printer->close();
}

}  // namespace sextavo
