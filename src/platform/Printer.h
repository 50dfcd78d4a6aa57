#pragma once

#include <string>
#include <string_view>

namespace sextavo {

// What ends each line a back end sends to paper: a line feed alone, the line
// ending of a plain-text print job on this system (the print service's text
// filter starts a new line at each line feed; a carriage return before it
// would only take it back to the start of the line it is leaving).
inline constexpr std::string_view kPrinterLineEnding = "\n";

// Failure codes of the line printer; 0 is success. A back end maps its own
// failures onto these, or onto another number of its own.
namespace printer_code {
inline constexpr int kOk = 0;
inline constexpr int kDeviceTimeout = 24;  // no print service could be reached
inline constexpr int kDeviceFault = 25;    // no such printer, or its queue is stopped
inline constexpr int kOutOfPaper = 27;     // the printer reports it has no media
inline constexpr int kInputOutput = 57;    // a write failed, or the job failed
// A printer that asks for a password: the old device numbers call that
// "permission denied".
inline constexpr int kPermissionDenied = 70;
}  // namespace printer_code

// How a print service lists a printout: the job's title and the name of its
// one document.
struct PrintJobName {
  std::string_view title;
  std::string_view document;
};

// The line printer ("lpt1"), written as a text stream for the time of one
// printout. Every operation returns 0 or a failure code (printer_code).
class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a printout, listed by the print service under `name` (a back end
  // without a service lists nothing).
  virtual int open(const PrintJobName& name) = 0;
  // One line of text, given without its line ending; the back end ends it
  // with kPrinterLineEnding.
  virtual int writeLine(std::string_view text) = 0;
  // A line consisting of the form-feed character (code 12), ended as any line.
  virtual int formFeed() = 0;
  // Ends the printout: everything written goes to paper as one job. After a
  // failure of another operation, close() only lets go of the printer.
  virtual int close() = 0;
  // The name of the printer (the print queue) the open printout goes to, to
  // tell the navigator; empty when the back end names none.
  virtual std::string destination() const { return {}; }
};

}  // namespace sextavo
