#include "sights/RegisterOperations.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/AtomicFile.h"
#include "shell/Console.h"
#include "shell/LineEntry.h"
#include "sightmath/RegisterFile.h"

namespace sextavo {

namespace {

// Messages of this file start at column 6, as the register-full message does.
constexpr const char* kIndent = "     ";

std::filesystem::path RegisterPath(const Navigator& navigator) {
  return navigator.platform.files.workingDirectory / kRegisterFileName;
}

// A problem (in whole words over as many lines as it needs), then a prompt
// the user answers with return: the activity that follows clears the
// screen, and the problem must be read first.
void ReportAndWait(Navigator& navigator, const std::string& problem, std::string_view prompt) {
  WrappedLines(navigator.screen, kIndent, problem);
  ReadLine(navigator.platform, std::string(kIndent) + std::string(prompt) + "? ");
}

// What keeps the lock file from being locked, from the errno of FileLock.
std::string LockFileProblem(int error) {
  const std::string name = kRegisterLockFileName;
  switch (error) {
    case EISDIR:
      return name + " is a directory";
    case ELOOP:
      return name + " is a symbolic link";
    default:
      return name + " cannot be opened (" + std::strerror(error) + ")";
  }
}

void EmptyRegister(SightRegister& sights) {
  sights.slots.fill(SightRecord{});
  sights.sightNumber = 1;
  sights.previousSightNumber = 0;
}

}  // namespace

void StartNewSeries(Navigator& navigator) {
  EmptyRegister(navigator.sights);
  FileResult<> written =
      WriteFileAtomically(RegisterPath(navigator), RegisterFileText(navigator.sights));
  if (!written) {
    navigator.screen.endLine();
    ReportAndWait(navigator,
                  std::string(kRegisterFileName) + " cannot be written (" + written.text() + ").",
                  "Press return to go on with the series in memory");
  }
}

void ClearRegister(Navigator& navigator) { EmptyRegister(navigator.sights); }

FileLock TakeSeries(Navigator& navigator) {
  FileLock lock = FileLock::Take(navigator.platform.files.workingDirectory / kRegisterLockFileName);
  if (lock.state() == FileLock::State::kHeld) return lock;
  const std::string series = std::string("The series in ") + kRegisterFileName;
  navigator.screen.endLine();
  if (lock.state() == FileLock::State::kHeldByAnother) {
    LineAt(navigator.screen, 1, kIndent + series + " is in use by another run of the program.");
    ReportAndWait(navigator, "Work it there, or leave it for the main menu there, then try again.",
                  "Press return for menu");
  } else {
    LineAt(navigator.screen, 1, kIndent + series + " cannot be locked for this run:");
    WrappedLines(navigator.screen, kIndent, LockFileProblem(lock.error()) + ".");
    ReportAndWait(navigator, "Without its lock two runs could store over each other's sights.",
                  "Press return for menu");
  }
  return lock;
}

bool LoadRegister(Navigator& navigator) {
  const std::filesystem::path path = RegisterPath(navigator);
  FileResult<RegisterFileValues> stored = ReadRegisterFile(path);
  if (!stored) {
    std::string problem = stored.text();
    // The old file stays beside the new one under a name of its own, so that
    // nothing of it (nor of an earlier damaged one) is lost; when it cannot
    // be moved aside it is not overwritten either.
    // A symbolic link is moved as it is, its file (if any) left alone.
    std::error_code error;
    const std::filesystem::file_status entry = std::filesystem::symlink_status(path, error);
    bool keptAside = true;
    std::string where;
    if (std::filesystem::exists(entry)) {
      FileResult<std::filesystem::path> kept =
          MoveAsideWithoutReplacing(path, path.string() + ".bad");
      keptAside = kept.ok();
      const char* what = std::filesystem::is_symlink(entry) ? "The link" : "The old file";
      where = keptAside
                  ? std::string(what) + " is kept as " + kept.value().filename().string() + "."
                  : "It cannot be moved aside (" + kept.text() + ") and is left as it is.";
    }
    navigator.screen.endLine();
    if (!where.empty()) {
      WrappedLines(navigator.screen, kIndent, problem);
      problem = where;
    }
    ReportAndWait(navigator, problem, "Press return to start a new series");
    if (keptAside) {
      StartNewSeries(navigator);
    } else {
      ClearRegister(navigator);
    }
    return true;
  }
  CopyRegisterFileValues(stored.value(), navigator.sights);
  if (navigator.sights.sightNumber > SightRegister::kLastSight) {
    navigator.screen.endLine();
    ReportAndWait(navigator, "Register is full. Start new series.", "Press return for menu");
    return false;
  }
  return true;
}

bool StoreRegister(Navigator& navigator) {
  navigator.screen.endLine();
  FileResult<> written =
      WriteFileAtomically(RegisterPath(navigator), RegisterFileText(navigator.sights));
  if (written) return true;
  ReportAndWait(navigator,
                std::string("Not stored: ") + kRegisterFileName + " cannot be written (" +
                    written.text() + ").",
                "Press return to go on");
  return false;
}

}  // namespace sextavo
