#pragma once

#include <functional>

#include "platform/FileLock.h"
#include "sightlog/LoggedSight.h"
#include "sights/Navigator.h"

namespace sextavo {

// The register file "Sightfil.e" in the working directory.
inline constexpr const char* kRegisterFileName = "Sightfil.e";

// The lock file beside it: the run that works the series holds its lock.
inline constexpr const char* kRegisterLockFileName = "Sightfil.e.lock";

// Takes the series of the working directory for this run before its
// register is read or written: the lock of kRegisterLockFileName, held by the
// returned object until it goes away. When another run of the program holds
// it, says so on the screen ("The series in Sightfil.e is in use by another
// run of the program.") and waits for return; the register and its file are
// left alone and the caller goes back to the main menu. A lock that cannot
// be taken at all (kUnavailable: the lock file is a directory or a symbolic
// link, may not be opened, or the folder cannot be written) is told the same
// way, naming the lock file and why ("The series in Sightfil.e cannot be
// locked for this run:", "Sightfil.e.lock is a directory."): the series
// never goes on unlocked, where another run could store over its sights. The
// series goes on only with a lock of state kHeld.
FileLock TakeSeries(Navigator& navigator);

// Empties the register in memory (sight 1 next) and rewrites the file as an
// empty register. A file that cannot be written is reported on the screen.
void StartNewSeries(Navigator& navigator);

// Empties the register in memory only; the file keeps the stored series.
void ClearRegister(Navigator& navigator);

// Reads the file and finds the next free slot. Returns false when the
// register is full (after its message and prompt): the series cannot go on,
// and the program shows its table instead (RunFullRegisterTable).
// A missing, short, unreadable or malformed file is reported in one line; when
// it exists it is moved aside under the first free name of "Sightfil.e.bad",
// "Sightfil.e.bad.2", ... (never over an earlier one), a second line names
// it, and a new series is started. A symbolic link (one whose file is
// missing among them) is moved as a link, and told so ("The link is kept as
// Sightfil.e.bad.").
bool LoadRegister(Navigator& navigator);

// Writes the whole register (slots 1 to 7) to the file. Returns false, after
// saying so on the screen, when the file cannot be written; the sight stays
// in memory.
bool StoreRegister(Navigator& navigator);

// The store question after a sight's result lines, then the table of current
// sights with its keys (fix, plotting sheet, exit to the main menu). A sight
// stored in the register is added to the sight log as entry (what it was
// worked from and gave); what became of it there is told under the table.
// With a view, "v" or "V" at the question calls it (it shows the sight
// another way and draws the screen again up to the question's row), and
// the question is asked again.
void StoreQuestionAndTable(Navigator& navigator, const LoggedSight& entry,
                           const std::function<void()>& view = {});

}  // namespace sextavo
