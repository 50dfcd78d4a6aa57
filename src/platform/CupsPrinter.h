#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Printer.h"

namespace sextavo {

// The line printer through the print service (CUPS, reached as libcups finds
// it: CUPS_SERVER, the client configuration, or the local scheduler). The
// printer "lpt1" is the destination of that name when there is one, else the
// default destination. A printout is one text/plain job: lines end with
// kPrinterLineEnding, a form feed is a line of its own.
//
// Failures map onto the printer codes: no print service 24; no destination,
// a stopped queue or one that refuses jobs 25; a printer that reports it has
// no media 27; a job the service refused or that failed, or a lost write 57;
// a printer that wants a password 70 (permission denied). No password is
// ever asked on the terminal.
//
// Every wait on the service, connecting, sending and following the job, is
// bounded: from open() to the end of close() a printout waits at most
// `bound` in all; a service that has not answered by then (a hung
// scheduler) fails it as a device timeout (24). A Ctrl-C, termination or
// hang-up noted by the terminal's handlers (TerminalRestore.h) cuts every
// wait short within a tenth of a second the same way, so that the program
// ends at its next key poll.
class CupsPrinter : public Printer {
 public:
  // The destination looked for first.
  static constexpr std::string_view kDestination = "lpt1";
  // The bound of one printout's waits on the service.
  static constexpr std::chrono::milliseconds kBound = std::chrono::seconds(20);

  // jobWait: how long close() follows the job before it counts a job that is
  // still queued or printing as handed over (within the bound).
  explicit CupsPrinter(std::chrono::milliseconds jobWait = std::chrono::seconds(15),
                       std::chrono::milliseconds bound = kBound);
  ~CupsPrinter() override;
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;

  // Connects to the service, finds the destination and checks that it is
  // ready for a job, which close() sends under `name`.
  int open(const PrintJobName& name) override;
  int writeLine(std::string_view text) override;
  int formFeed() override;
  // Sends the printout as one job and follows it until it is printed, fails,
  // or jobWait has passed. A job that failed is cancelled, so that nothing of
  // it is printed later.
  int close() override;
  // The name of the destination the open printout goes to ("lpt1", or the
  // default destination's).
  std::string destination() const override;

  // The waits of one printout (CupsPrinter.cpp).
  struct Waits;

 private:
  // The service, the destination and what it takes, from open() to close().
  struct Connection;
  struct CloseConnection {
    void operator()(Connection* connection) const;
  };
  void release();
  // code, or the device timeout when a wait was cut short.
  int failureCode(int code) const;

  std::chrono::milliseconds jobWait_;
  std::chrono::milliseconds bound_;
  std::unique_ptr<Waits> waits_;
  std::string destination_;
  std::unique_ptr<Connection, CloseConnection> connection_;
  std::string title_;
  std::string documentName_;
  std::string document_;
};

}  // namespace sextavo
