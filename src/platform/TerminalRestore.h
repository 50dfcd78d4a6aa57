#pragma once

#include <termios.h>

#include <string_view>

namespace sextavo {

// Putting the user's terminal back however the program ends.
//
// Interrupt (Ctrl-C), termination and hang-up are not acted on inside the
// signal handler: the handler only notes the signal, and the console ends the
// program at its next key poll, between two steps of the program, so that no
// file write is cut short. A second such signal before that poll (a program
// busy for long) ends it at once. Crash signals (segmentation fault, abort,
// bus error, arithmetic error, illegal instruction) and quit (Ctrl-\) restore
// the terminal from the handler with async-signal-safe calls and then take
// the action that was in place before, normally the default one (core dump):
// a fault of the program happens again on return from the handler, a signal
// sent from outside is sent again.

// Installs the handlers. Call once, before curses starts, so that curses
// leaves these signals alone. Signals the program was started with ignored
// (nohup) stay ignored.
void InstallTerminalSignalHandlers();

// From now on a signal restores the terminal on file descriptor fd: it
// writes leaveSequence (the terminal's own sequences that reset attributes,
// show the cursor, end keypad mode and leave the alternate screen) and sets
// the line discipline back to modes (echo, canonical input as the shell had
// them). A sequence longer than 256 bytes is cut.
void ArmTerminalRestore(int fd, const termios& modes, std::string_view leaveSequence);

// The terminal is normal again (curses ended it): signals no longer touch it.
void DisarmTerminalRestore();

// The interrupt, termination or hang-up signal waiting to end the program, or 0.
int PendingEndSignal();

// Ends the process by signal sig with its default action, so that the shell
// sees status 128 + sig (130 for Ctrl-C). Call once the terminal is restored.
[[noreturn]] void EndBySignal(int sig);

// A line that tells the user why the program ended, for a library that ends
// the process itself by exit() while a part of the program uses it (Xlib
// when the display's connection is lost): written on standard error after
// the terminal is handed back, so that it stands on the shell's screen.
// Empty (the default) writes nothing; a note longer than 512 bytes is cut.
// The caller sets it while it uses the library and empties it afterwards.
void SetExitNote(std::string_view note);
// The line SetExitNote set last.
std::string_view ExitNote();

}  // namespace sextavo
