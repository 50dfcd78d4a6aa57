#pragma once

#include <termios.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/Keyboard.h"
#include "platform/Screen.h"

namespace sextavo {

// The real terminal (curses): shows the program's grid (80 x 25) at the top left
// of the terminal and reads the keyboard in keypad mode. Keys are not echoed;
// Ctrl-C, Ctrl-Z and Ctrl-\ keep their usual meaning. The terminal is put back
// as the shell had it when this object goes away, and on every signal that
// ends the program (see TerminalRestore.h).
class TerminalConsole : public Keyboard {
 public:
  // Milliseconds a poll waits for a key before answering "" (so that a caller
  // polling in a loop leaves the processor idle).
  static constexpr int kKeyWaitMilliseconds = 40;

  // Takes over the terminal of standard input and output. Returns null, with
  // the reason in plain words in `failure`, when they are not a terminal or
  // curses does not know the terminal type, or knows it as one that cannot
  // place the cursor (TERM=dumb, a printing terminal).
  static std::unique_ptr<TerminalConsole> Open(const Screen& screen, std::string& failure);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Repaints the grid when it changed, puts the terminal's cursor on the
  // grid's, waits up to kKeyWaitMilliseconds for a key and returns its code
  // (Keyboard.h), or "" for no key or a key without a code. While the
  // terminal is smaller than the grid it shows a notice instead and returns
  // "": the keys typed meanwhile are kept, in order, and handed over first
  // once the terminal is big enough again, after the grid is painted. Ends
  // the program here on a pending Ctrl-C, termination or hang-up.
  std::string pollKey() override;
  // Paints the grid (or the size notice) now, without reading a key; ends
  // the program here on a pending Ctrl-C, termination or hang-up.
  void showScreen() override;

 private:
  TerminalConsole(const Screen& screen, const termios& shellModes);
  bool fitsGrid() const;
  void paintGrid();
  void showSizeMessage();
  // Reads one key; handles resizing and a lost terminal. Returns "" for none.
  std::string readKey();
  void endOnPendingSignal();
  void leaveFullScreen();

  const Screen& screen_;
  // The line discipline as the shell had it, for the signal handlers.
  termios shellModes_;
  std::uint64_t paintedVersion_ = 0;
  bool repaintAll_ = true;
  bool showingSizeMessage_ = false;
  bool fullScreen_ = false;
  // Keys typed while the terminal was too small, oldest first.
  std::deque<std::string> keptKeys_;
};

}  // namespace sextavo
