#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace sextavo {

// Why a file outside the program could not be read or written.
enum class FileFault {
  kMissing,     // there is no such file
  kUnreadable,  // the system refused to read it (permissions, a device error, too large)
  kDamaged,     // it was read, but its text is not what the program writes
  kNotWritten,  // writing it, or moving it, failed; the old file (if any) stands
};

// A failure, with the one plain line that tells the navigator about it,
// without indentation ("Sightfil.e holds only 12 of its 49 numbers.").
struct FileProblem {
  FileFault fault = FileFault::kUnreadable;
  std::string text;
};

// What every reader and writer of outside files returns: the value it read
// (or made), or the problem that stopped it. FileResult<> is a plain success
// or failure.
template <typename T = std::monostate>
class [[nodiscard]] FileResult {
 public:
  FileResult() requires std::is_same_v<T, std::monostate> : state_(std::monostate{}) {}
  FileResult(T value) : state_(std::move(value)) {}                // NOLINT: a value is a success
  FileResult(FileProblem problem) : state_(std::move(problem)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }

  // The problem; only when !ok().
  const FileProblem& problem() const { return std::get<1>(state_); }
  FileFault fault() const { return problem().fault; }
  const std::string& text() const { return problem().text; }

 private:
  std::variant<T, FileProblem> state_;
};

// A failure of the given kind, with its line.
inline FileProblem Failed(FileFault fault, std::string text) { return {fault, std::move(text)}; }

}  // namespace sextavo
