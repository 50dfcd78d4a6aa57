#include "platform/TerminalConsole.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <utility>

#include "platform/TerminalKeys.h"
#include "platform/TerminalRestore.h"
#include "platform/TerminalSizeMessage.h"
#include "platform/Utf8.h"

namespace sextavo {
namespace {

// Escape alone waits this long (milliseconds) for the rest of a key's
// sequence; curses' default of a second makes Escape feel dead.
constexpr int kEscapeDelayMilliseconds = 25;

// The console that a call of exit() from anywhere must still close.
TerminalConsole* openConsole = nullptr;

std::string TerminalString(const char* capability) {
  char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

// What a crash handler writes to leave full-screen mode, from the terminal's
// own description: attributes off, cursor visible, keypad mode off, and the
// alternate screen left (or, on a terminal without one, the cursor on a new
// line below the picture).
std::string LeaveFullScreenSequence() {
  std::string leave = TerminalString("sgr0") + TerminalString("cnorm") + TerminalString("rmkx");
  std::string alternateScreenOff = TerminalString("rmcup");
  if (alternateScreenOff.empty()) {
    const char* cup = tigetstr("cup");
    if (cup != nullptr && cup != reinterpret_cast<char*>(-1)) {
      leave += tiparm(cup, LINES - 1, 0);
    }
    leave += "\r\n";
  } else {
    leave += alternateScreenOff;
  }
  return leave;
}

bool TerminalHungUp() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// What a cell is painted as: its character when the terminal shows that in
// one column in the current locale, else '?' (control characters, bytes that
// were not text, wide and combining characters, and everything outside ASCII
// on a terminal that is not UTF-8), so that every cell takes one column.
wchar_t Shown(char32_t c) {
  if (c >= U' ' && c <= U'~') return static_cast<wchar_t>(c);
  if (c < 0x80 || c == kReplacementCharacter) return L'?';
  const auto wide = static_cast<wchar_t>(c);
  return wcwidth(wide) == 1 ? wide : L'?';
}

// One read of curses: OK with a character, KEY_CODE_YES with a key code, or
// ERR. In a locale of one byte a character (the C locale among them) the
// wide read drops a byte it cannot convert, and so every character outside
// ASCII a terminal sends in UTF-8: there each byte is read alone and kept,
// as the locale's character or, where it has none, as the byte's own value,
// so that nothing typed is lost.
int ReadTerminal(wint_t& value) {
  if (MB_CUR_MAX > 1) return wget_wch(stdscr, &value);
  const int read = wgetch(stdscr);
  if (read == ERR) return ERR;
  if (read >= KEY_MIN) {
    value = static_cast<wint_t>(read);
    return KEY_CODE_YES;
  }
  const wint_t character = btowc(read);
  value = character == WEOF ? static_cast<wint_t>(read) : character;
  return OK;
}

void CloseAtExit() {
  if (openConsole != nullptr) {
    DisarmTerminalRestore();
    endwin();
  }
  // Why a library ended the program, now that the shell's screen is back.
  const std::string_view note = ExitNote();
  if (!note.empty()) {
    std::fwrite(note.data(), 1, note.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(const Screen& screen, std::string& failure) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    failure = "the standard input and output must be a terminal";
    return nullptr;
  }
  termios shellModes{};
  if (tcgetattr(STDOUT_FILENO, &shellModes) != 0) {
    failure = "cannot read the terminal's settings";
    return nullptr;
  }
  // Only the character type: numbers are read and written without locale.
  std::setlocale(LC_CTYPE, "");
  InstallTerminalSignalHandlers();
  const char* type = std::getenv("TERM");
  const std::string cannotUse =
      std::string("cannot use the terminal type '") + (type ? type : "") + "' (is TERM set right?)";
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    failure = cannotUse;
    return nullptr;
  }
  // A type that curses knows but that cannot place the cursor (dumb, a
  // printing terminal) would draw every screen on one line: refused as an
  // unknown one is.
  const char* cursorAddress = tigetstr("cup");
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<char*>(-1) ||
      tigetflag("hc") > 0 || tigetflag("gn") > 0) {
    endwin();
    delscreen(terminal);
    failure = cannotUse;
    return nullptr;
  }
  std::unique_ptr<TerminalConsole> console(new TerminalConsole(screen, shellModes));
  console->fullScreen_ = true;
  ArmTerminalRestore(STDOUT_FILENO, shellModes, LeaveFullScreenSequence());
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  wtimeout(stdscr, kKeyWaitMilliseconds);
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(CloseAtExit) == 0;
  openConsole = console.get();
  return console;
}

TerminalConsole::TerminalConsole(const Screen& screen, const termios& shellModes)
    : screen_(screen), shellModes_(shellModes) {}

TerminalConsole::~TerminalConsole() {
  leaveFullScreen();
  if (openConsole == this) openConsole = nullptr;
}

void TerminalConsole::leaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  DisarmTerminalRestore();
  endwin();
}

std::string TerminalConsole::pollKey() {
  endOnPendingSignal();
  if (!fitsGrid()) {
    showSizeMessage();
    std::string key = readKey();
    if (!key.empty()) keptKeys_.push_back(std::move(key));
    return "";
  }
  paintGrid();
  if (!keptKeys_.empty()) {
    std::string key = std::move(keptKeys_.front());
    keptKeys_.pop_front();
    return key;
  }
  return readKey();
}

void TerminalConsole::showScreen() {
  endOnPendingSignal();
  if (fitsGrid()) {
    paintGrid();
  } else {
    showSizeMessage();
  }
}

bool TerminalConsole::fitsGrid() const {
  return getmaxy(stdscr) >= screen_.rows() && getmaxx(stdscr) >= Screen::kColumns;
}

void TerminalConsole::paintGrid() {
  if (showingSizeMessage_) {
    showingSizeMessage_ = false;
    repaintAll_ = true;
  }
  if (repaintAll_) {
    werase(stdscr);
    clearok(stdscr, TRUE);
  }
  if (repaintAll_ || screen_.version() != paintedVersion_) {
    std::array<cchar_t, Screen::kColumns> cells{};
    for (int row = 1; row <= screen_.rows(); ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        const wchar_t character[2] = {Shown(screen_.cell(row, column)), L'\0'};
        setcchar(&cells[column - 1], character, A_NORMAL, 0, nullptr);
      }
      mvwadd_wchnstr(stdscr, row - 1, 0, cells.data(), Screen::kColumns);
    }
    paintedVersion_ = screen_.version();
    repaintAll_ = false;
  }
  wmove(stdscr, screen_.row() - 1, screen_.column() - 1);
  wrefresh(stdscr);
}

void TerminalConsole::showSizeMessage() {
  if (showingSizeMessage_) return;
  showingSizeMessage_ = true;
  int rows = getmaxy(stdscr);
  int columns = getmaxx(stdscr);
  werase(stdscr);
  auto lines = TerminalSizeMessage(columns, rows, screen_.rows());
  int row = 0;
  for (const auto& line : lines) {
    if (row >= rows) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), columns);
  }
  wmove(stdscr, std::min(row, rows - 1), 0);
  wrefresh(stdscr);
}

std::string TerminalConsole::readKey() {
  wint_t value = 0;
  int kind = ReadTerminal(value);
  endOnPendingSignal();
  if (kind == ERR) {
    if (TerminalHungUp()) {
      leaveFullScreen();
      EndBySignal(SIGHUP);
    }
    return "";
  }
  if (kind == KEY_CODE_YES && value == KEY_RESIZE) {
    // The picture is redrawn whole; the restore sequence follows the new size.
    ArmTerminalRestore(STDOUT_FILENO, shellModes_, LeaveFullScreenSequence());
    repaintAll_ = true;
    showingSizeMessage_ = false;
    return "";
  }
  return KeyboardCodeFor({kind == KEY_CODE_YES, static_cast<int>(value)});
}

void TerminalConsole::endOnPendingSignal() {
  int sig = PendingEndSignal();
  if (sig == 0) return;
  leaveFullScreen();
  EndBySignal(sig);
}

}  // namespace sextavo
