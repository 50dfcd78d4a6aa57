/*
 * Collects printouts in memory and fails on demand. open() starts an empty pending text,
 * writeLine() and formFeed() add to it through appendLine(), and close() files it as a job only if
 * nothing failed since open(). A call made in turn asks failureOf() for its code before it touches
 * the text.
 */
#include "support/MemoryPrinter.h"

namespace sextavo {

void MemoryPrinter::failOn(PrinterOperation operation, int code, int succeedingCalls) {
  Failure& failure = failures_[static_cast<std::size_t>(operation)];
  failure.armed = true;
  failure.code = code;
  // calls is not reset here: after three lines written, succeedingCalls of 5 lets two more through
  // and the sixth fails.
  failure.succeedingCalls = succeedingCalls;
}

void MemoryPrinter::clearFailures() {
  for (Failure& failure : failures_) failure.armed = false;
}

int MemoryPrinter::failureOf(PrinterOperation operation) {
  Failure& failure = failures_[static_cast<std::size_t>(operation)];
  ++failure.calls;
  return failure.armed && failure.calls > failure.succeedingCalls ? failure.code
                                                                  : printer_code::kOk;
}

int MemoryPrinter::open(const PrintJobName&) {
  // A second open is noted but goes on: if it succeeds, the first printout's pending text is
  // dropped; if it fails, that printout stays open.
  if (open_) misuses_.push_back("open while a printout is open");
  if (int code = failureOf(PrinterOperation::kOpen)) return code;
  open_ = true;
  failed_ = false;
  pending_.clear();
  return printer_code::kOk;
}

int MemoryPrinter::appendLine(std::string_view text, PrinterOperation operation, const char* name) {
  if (!open_) {
    misuses_.push_back(std::string(name) + " with no printout open");
    return printer_code::kInputOutput;
  }
  if (int code = failureOf(operation)) {
    failed_ = true;
    return code;
  }
  pending_ += text;
  pending_ += kPrinterLineEnding;
  return printer_code::kOk;
}

int MemoryPrinter::writeLine(std::string_view text) {
  return appendLine(text, PrinterOperation::kWriteLine, "a line written");
}

int MemoryPrinter::formFeed() {
  return appendLine("\f", PrinterOperation::kFormFeed, "a form feed");
}

int MemoryPrinter::close() {
  if (!open_) {
    misuses_.push_back("close with no printout open");
    return printer_code::kOk;
  }
  // Cleared before the failure code is asked for, so a close that fails still ends the printout
  // and the next open() is in turn.
  open_ = false;
  int code = failureOf(PrinterOperation::kClose);
  if (code == printer_code::kOk && !failed_) jobs_.push_back(pending_);
  pending_.clear();
  // After an earlier failure close only lets go; its own failure is still told.
  return code;
}

std::string MemoryPrinter::printed() const {
  std::string all;
  for (const auto& job : jobs_) all += job;
  return all;
}

}  // namespace sextavo
