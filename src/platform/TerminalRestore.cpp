#include "platform/TerminalRestore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace sextavo {
namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};

// Everything a handler reads is set before `armed` becomes 1 and is not
// changed while it is 1.
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t pendingEndSignal = 0;
int terminalFd = -1;
termios shellModes{};
char leaveSequence[256];
std::size_t leaveLength = 0;
struct sigaction previousActions[NSIG];

// Async-signal-safe: write(2) and tcsetattr(3) only.
void RestoreTerminalFromHandler() {
  if (!armed) return;
  armed = 0;
  int savedErrno = errno;
  const char* next = leaveSequence;
  std::size_t left = leaveLength;
  while (left > 0) {
    ssize_t written = write(terminalFd, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  tcsetattr(terminalFd, TCSANOW, &shellModes);
  errno = savedErrno;
}

void OnEndSignal(int sig) {
  if (pendingEndSignal == 0) {
    pendingEndSignal = sig;
    return;
  }
  // The program has not reached a key poll since the first signal.
  RestoreTerminalFromHandler();
  std::signal(sig, SIG_DFL);
  // Blocked while this handler runs: delivered, with the default action, on return.
  std::raise(sig);
}

void OnCrashSignal(int sig, siginfo_t* info, void*) {
  RestoreTerminalFromHandler();
  sigaction(sig, &previousActions[sig], nullptr);
  // A fault of the program's own instruction (a positive si_code) happens
  // again when the handler returns, now with the action that was there
  // before (the default, or a sanitizer's report of the real address). Any
  // other, such as abort(), Ctrl-\ or kill(), is sent again; it is blocked
  // while this handler runs and is delivered on return.
  bool faultOfAnInstruction = (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) &&
                              info != nullptr && info->si_code > 0;
  if (!faultOfAnInstruction) std::raise(sig);
}

// A signal the program was started with ignored (nohup) stays ignored.
void Install(int sig, struct sigaction action) {
  sigemptyset(&action.sa_mask);
  action.sa_flags |= SA_RESTART;
  sigaction(sig, nullptr, &previousActions[sig]);
  if (previousActions[sig].sa_handler == SIG_IGN) return;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallTerminalSignalHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction endAction {};
  endAction.sa_handler = OnEndSignal;
  for (int sig : kEndSignals) Install(sig, endAction);
  struct sigaction crashAction {};
  crashAction.sa_sigaction = OnCrashSignal;
  crashAction.sa_flags = SA_SIGINFO;
  for (int sig : kCrashSignals) Install(sig, crashAction);
}

void ArmTerminalRestore(int fd, const termios& modes, std::string_view sequence) {
  armed = 0;
  terminalFd = fd;
  shellModes = modes;
  leaveLength = std::min(sequence.size(), sizeof leaveSequence);
  std::memcpy(leaveSequence, sequence.data(), leaveLength);
  armed = 1;
}

void DisarmTerminalRestore() { armed = 0; }

namespace {
// A plain buffer, not a string: it is read by a handler of exit(), after the
// program's static objects may have been destroyed.
char exitNote[512];
std::size_t exitNoteLength = 0;
}  // namespace

void SetExitNote(std::string_view note) {
  exitNoteLength = std::min(note.size(), sizeof exitNote);
  std::memcpy(exitNote, note.data(), exitNoteLength);
}

std::string_view ExitNote() { return {exitNote, exitNoteLength}; }

int PendingEndSignal() { return pendingEndSignal; }

void EndBySignal(int sig) {
  std::signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(sig);
  // Reached only if something blocks the signal's default action.
  std::_Exit(128 + sig);
}

}  // namespace sextavo
