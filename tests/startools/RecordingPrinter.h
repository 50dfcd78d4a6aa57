#pragma once

#include <string>
#include <string_view>

#include "platform/Printer.h"

namespace sextavo::testing {

// A printer that keeps what it was given as text (lines ended by line feeds,
// a form feed as "\f\n") and can be told to fail one operation once with a
// code (a write after so many writes).
class RecordingPrinter : public Printer {
 public:
  enum class Operation { kNone, kOpen, kWrite, kClose };

  void failOn(Operation operation, int code, int afterWrites = 0) {
    failing_ = operation;
    code_ = code;
    writesBeforeFailure_ = afterWrites;
  }

  int open() override {
    ++opens;
    isOpen = true;
    text.clear();
    writes_ = 0;
    return failing_ == Operation::kOpen ? fail() : 0;
  }
  int writeLine(std::string_view line) override { return write(std::string(line) + "\n"); }
  int formFeed() override { return write("\f\n"); }
  int close() override {
    ++closes;
    bool wasOpen = isOpen;
    isOpen = false;
    return wasOpen && failing_ == Operation::kClose ? fail() : 0;
  }

  std::string text;
  int opens = 0, closes = 0;
  bool isOpen = false;

 private:
  int fail() {
    failing_ = Operation::kNone;
    return code_;
  }
  int write(const std::string& piece) {
    if (failing_ == Operation::kWrite && writes_ >= writesBeforeFailure_) return fail();
    ++writes_;
    text += piece;
    return 0;
  }

  Operation failing_ = Operation::kNone;
  int code_ = 0;
  int writes_ = 0;
  int writesBeforeFailure_ = 0;
};

}  // namespace sextavo::testing
