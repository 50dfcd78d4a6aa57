#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Printer.h"

namespace sextavo {

enum class PrinterOperation { kOpen, kWriteLine, kFormFeed, kClose };

// The line printer for tests: a printout's bytes (each line ended with
// kPrinterLineEnding, as the real printer ends it) go to memory, and a test
// can make any operation fail with the code of its choice. A call out of
// turn (writing or closing with no printout open, opening twice) is noted
// in misuses().
class MemoryPrinter : public Printer {
 public:
  // From its call number succeedingCalls + 1 on (counted from the printer's
  // making), `operation` does nothing and answers `code`, as a printer that
  // has run out of paper stays out of it.
  void failOn(PrinterOperation operation, int code, int succeedingCalls = 0);
  // Every operation works again.
  void clearFailures();

  int open(const PrintJobName& name) override;
  int writeLine(std::string_view text) override;
  int formFeed() override;
  int close() override;
  // Every printout goes to "lpt1", the line printer's own name.
  std::string destination() const override { return "lpt1"; }

  // The bytes of each printout that reached paper, in order.
  const std::vector<std::string>& jobs() const { return jobs_; }
  // The bytes of all of them, one after the other.
  std::string printed() const;
  // What the printout open now holds (not on paper until it is closed).
  const std::string& pending() const { return pending_; }
  bool isOpen() const { return open_; }
  const std::vector<std::string>& misuses() const { return misuses_; }

 private:
  struct Failure {
    bool armed = false;
    int code = 0;
    int succeedingCalls = 0;
    int calls = 0;
  };
  // Counts the call; the code it must answer, or 0.
  int failureOf(PrinterOperation operation);
  int appendLine(std::string_view text, PrinterOperation operation, const char* name);

  std::array<Failure, 4> failures_{};
  bool open_ = false;
  // Set when an operation of the open printout failed: it is not printed.
  bool failed_ = false;
  std::string pending_;
  std::vector<std::string> jobs_;
  std::vector<std::string> misuses_;
};

}  // namespace sextavo
