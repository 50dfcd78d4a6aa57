/*
 * Checks how a series of sights is cleared, loaded, stored and locked, using real files in a
 * console's folder, scripted keys and the screen that results. A test lays out the register file,
 * queues the answers before the run starts, and afterwards compares screen rows, the register in
 * memory and the bytes on disk. Some tests call one operation directly; others go through the
 * whole program with key 5 and an answer to the new-series question, so that messages begin on row
 * 6 instead of row 2. Unless a new series is asked for, stored data must survive: an unreadable
 * register is moved aside or left in place, and a failed write keeps the old one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "Program.h"
#include "SightsTestSupport.h"
#include "TestFiles.h"
#include "sightmath/RegisterFile.h"
#include "sights/RegisterOperations.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

using testing::At;
using testing::FileSizeLimit;
using testing::FileText;
using testing::NavigatorConsole;
using testing::WriteFile;
namespace fs = std::filesystem;

// A register file whose first `sights` slots hold a sight.
std::string StoredSeries(int sights) {
  SightRegister stored;
  for (int k = 1; k <= sights; ++k) {
    // Log reading, intercept and azimuth vary with k, so a sight loaded into the wrong slot shows
    // up: slot 3 holds 103, -4.5 and 135. The slots after the last sight keep their defaults,
    // which are written as zeros.
    stored.slots[k] = {100.0f + k, 40, 30, 2460370, 200, -1.5f * k, 45.0f * k};
  }
  return RegisterFileText(stored);
}

// Seven fields of seven slots make 49 lines. They are spelled out here and not taken from
// RegisterFileText, so the file is compared with something the writer did not produce itself.
const std::string kEmptyRegister = [] {
  std::string text;
  for (int i = 0; i < 49; ++i) text += "0\r\n";
  return text;
}();

// Where a register file that cannot be read is kept.
fs::path KeptAside(const NavigatorConsole& s) { return s.registerFile().string() + ".bad"; }

TEST(StartNewSeries, EmptiesTheRegisterAndItsFile) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(3));
  // Memory and file start out different, so emptying just one of them would be noticed.
  s.navigator.sights.slots[2].logReadingNm = 5;
  s.navigator.sights.sightNumber = 3;
  ASSERT_TRUE(s.run([&](Platform&) { StartNewSeries(s.navigator); }));
  EXPECT_EQ(FileText(s.registerFile()), kEmptyRegister);
  EXPECT_EQ(s.navigator.sights.slots[2].logReadingNm, 0);
  EXPECT_EQ(s.navigator.sights.sightNumber, 1);
  EXPECT_EQ(s.navigator.sights.previousSightNumber, 0);
  // Loading the emptied file must succeed without a prompt: no key is queued, and a register of
  // zeros is a valid series with no sights, not a damaged one.
  ASSERT_TRUE(s.run([&](Platform&) { EXPECT_TRUE(LoadRegister(s.navigator)); }));
  EXPECT_EQ(s.navigator.sights.sightNumber, 1) << "a new series continues at sight 1";
}

TEST(ClearRegister, LeavesTheFileAlone) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(3));
  s.navigator.sights.slots[1].logReadingNm = 5;
  s.navigator.sights.sightNumber = 4;
  ClearRegister(s.navigator);
  EXPECT_EQ(s.navigator.sights.slots[1].logReadingNm, 0);
  EXPECT_EQ(s.navigator.sights.sightNumber, 1);
  // The three sights are still on disk although memory is empty, so clearing must not store
  // anything.
  EXPECT_EQ(FileText(s.registerFile()), StoredSeries(3));
}

TEST(LoadRegister, ContinuesAfterTheStoredSights) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(3));
  // The file holds three sights, so slot 5 is empty there. Loading has to overwrite this reading
  // with zero; otherwise the next store would write a sight of another series into the file.
  s.navigator.sights.slots[5].logReadingNm = 77;
  bool goesOn = false;
  ASSERT_TRUE(s.run([&](Platform&) { goesOn = LoadRegister(s.navigator); }));
  EXPECT_TRUE(goesOn);
  EXPECT_EQ(s.navigator.sights.sightNumber, 4);
  EXPECT_EQ(s.navigator.sights.previousSightNumber, 3);
  // StoredSeries gives slot 3 an azimuth of 45 * 3 = 135.
  EXPECT_EQ(s.navigator.sights.slots[3].azimuthDegrees, 135);
  EXPECT_EQ(s.navigator.sights.slots[5].logReadingNm, 0) << "a sight the run held came back";
  // Comparing with the dump of an untouched screen catches any output, wherever it might appear.
  EXPECT_EQ(s.screen.dump(), Screen().dump()) << "nothing is written";
}

TEST(LoadRegister, AFullRegisterSaysSoAndGoesToTheMenu) {
  NavigatorConsole s;
  // Six sights fill the register: the next would be number 7, and slot 7 never takes a sight.
  WriteFile(s.registerFile(), StoredSeries(6));
  s.keyboard.line("anything");
  bool goesOn = true;
  ASSERT_TRUE(s.run([&](Platform& p) {
    // This stands in for the program's own question on row 5, with the cursor left behind it, so
    // the message has to start on row 6.
    p.screen.locate(5, 20);
    p.screen.write("Is this a new Series?     (y/n): ");
    goesOn = LoadRegister(s.navigator);
  }));
  EXPECT_FALSE(goesOn);
  EXPECT_EQ(s.row(6), "     Register is full. Start new series.");
  EXPECT_EQ(s.row(7), "     Press return for menu? anything");
  // The first 28 characters are five blanks, the 22 of the prompt, and the blank that parts it
  // from the answer. row() drops trailing blanks, so the raw row text is read here.
  EXPECT_EQ(s.screen.rowText(7).substr(0, 28), "     Press return for menu? ");
  EXPECT_EQ(FileText(s.registerFile()), StoredSeries(6)) << "the file is unchanged";
  EXPECT_FALSE(fs::exists(KeptAside(s)));
}

TEST(LoadRegister, AFullRegisterFromTheMainMenuComesBackToTheMenu) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(6));
  // No return is queued for the last prompt, so the screen stays as it was there and its rows can
  // be read. The second console queues the return and sees what follows.
  s.keyboard.key("5").key("n");
  ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); }));
  EXPECT_EQ(s.row(5), At(20, "Is this a new Series?     (y/n):"));
  EXPECT_EQ(s.row(6), "     Register is full. Start new series.");
  EXPECT_EQ(s.row(7), "     Press return for menu?");
  NavigatorConsole menu;
  WriteFile(menu.registerFile(), StoredSeries(6));
  menu.keyboard.key("5").key("n").line("").key("x");
  ASSERT_FALSE(menu.run([&](Platform& p) { RunProgram(p); }));
  EXPECT_TRUE(menu.keyboard.empty());
  EXPECT_EQ(menu.row(4), At(26, "Sextavo Program (V 2.0)")) << "the main menu follows";
  // find() gives 0 when the text is nowhere on the screen; here that means the message was wiped
  // before the menu was drawn.
  EXPECT_EQ(menu.find("Register is full"), 0);
  EXPECT_EQ(FileText(s.registerFile()), StoredSeries(6));
}

TEST(LoadRegister, ABadFileIsReportedKeptAsBadAndANewSeriesBegins) {
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "1\r\n";
  std::string withText = StoredSeries(2);
  withText.replace(withText.find("40\r\n"), 4, "4O\r\n");
  enum class Kind { kNone, kFile, kDirectory, kPipe };
  // The content is written for a plain file only; the other kinds leave it empty. The message is
  // the whole of row 2, with its indent of five blanks.
  struct Case {
    const char* what;
    Kind kind;
    std::string content;
    const char* message;
  };
  const Case cases[] = {
      {"missing", Kind::kNone, "", "     There is no stored series (no Sightfil.e)."},
      {"empty", Kind::kFile, "", "     Sightfil.e is empty: it holds none of its 49 numbers."},
      {"short", Kind::kFile, twelve, "     Sightfil.e holds only 12 of its 49 numbers."},
      {"not a number", Kind::kFile, withText, "     Line 8 of Sightfil.e is not a number."},
      {"too many", Kind::kFile, StoredSeries(2) + "7\r\n",
       "     Sightfil.e holds more than its 49 numbers."},
      {"too large", Kind::kFile, std::string(kRegisterFileMaxBytes + 1, '1'),
       "     Sightfil.e is far too large to be a sight register."},
      {"a directory", Kind::kDirectory, "", "     Sightfil.e cannot be read (Is a directory)."},
      {"a pipe", Kind::kPipe, "", "     Sightfil.e cannot be read (not a regular file)."},
  };
  for (const Case& c : cases) {
    NavigatorConsole s;
    if (c.kind == Kind::kDirectory) fs::create_directory(s.registerFile());
    if (c.kind == Kind::kPipe) {
      // A plain open of a pipe for reading waits until someone writes to it. Nobody does here, so
      // loading must refuse the pipe without waiting, or the test would hang.
      ASSERT_EQ(mkfifo(s.registerFile().c_str(), 0644), 0);
    }
    if (c.kind == Kind::kFile) WriteFile(s.registerFile(), c.content);
    // Leftovers of an earlier series: the new one must start without them, whichever way the file
    // is bad.
    s.navigator.sights.slots[2].logReadingNm = 9;
    s.navigator.sights.sightNumber = 3;
    s.keyboard.line("");
    bool goesOn = false;
    ASSERT_TRUE(s.run([&](Platform&) { goesOn = LoadRegister(s.navigator); })) << c.what;
    // A bad file does not send the navigator back to the menu: once return is pressed, loading
    // reports true and work goes on at sight 1. Only a full register gives false.
    EXPECT_TRUE(goesOn) << c.what;
    EXPECT_EQ(s.row(2), c.message) << c.what;
    // A file that was there is named where it went, on the line after.
    const int prompt = c.kind == Kind::kNone ? 3 : 4;
    if (c.kind != Kind::kNone) {
      EXPECT_EQ(s.row(3), "     The old file is kept as Sightfil.e.bad.") << c.what;
    }
    // The prompt takes 5 + 35 characters and one blank for the answer, 41 in all.
    EXPECT_EQ(s.screen.rowText(prompt).substr(0, 41), "     Press return to start a new series? ")
        << c.what;
    EXPECT_EQ(s.navigator.sights.sightNumber, 1) << c.what;
    EXPECT_EQ(s.navigator.sights.slots[2].logReadingNm, 0) << c.what;
    // The old entry has to be out of the way before the empty register is written under its name.
    // This holds for a directory and a pipe as well.
    EXPECT_EQ(FileText(s.registerFile()), kEmptyRegister) << c.what;
    // Moving aside must keep the entry itself, not a copy of its content: a directory stays a
    // directory and a pipe a pipe.
    switch (c.kind) {
      case Kind::kNone:
        EXPECT_FALSE(fs::exists(KeptAside(s))) << c.what;
        break;
      case Kind::kFile:
        EXPECT_EQ(FileText(KeptAside(s)), c.content) << c.what << ": the old file is kept";
        break;
      case Kind::kDirectory:
        EXPECT_TRUE(fs::is_directory(KeptAside(s))) << c.what;
        break;
      case Kind::kPipe:
        EXPECT_TRUE(fs::is_fifo(KeptAside(s))) << c.what;
        break;
    }
  }
}

// A symbolic link whose file is not there is named with where it points,
// and said to be kept aside as a link: not "There is no stored series"
// beside "The old file is kept". The file it points to is not made.
TEST(LoadRegister, ADanglingLinkIsNamedAndKeptAsALink) {
  NavigatorConsole s;
  fs::create_symlink("log/Sightfil.e", s.registerFile());
  s.keyboard.line("");
  ASSERT_TRUE(s.run([&](Platform&) { EXPECT_TRUE(LoadRegister(s.navigator)); }));
  EXPECT_EQ(s.row(2), "     Sightfil.e is a symbolic link to log/Sightfil.e, which is not there.");
  EXPECT_EQ(s.row(3), "     The link is kept as Sightfil.e.bad.");
  EXPECT_EQ(s.row(4), "     Press return to start a new series?");
  EXPECT_EQ(s.find("There is no stored series"), 0);
  EXPECT_EQ(s.find("old file"), 0);
  // The link still reads as it was made. fs::exists would follow it and report nothing there, so
  // the link itself is read.
  EXPECT_EQ(fs::read_symlink(KeptAside(s)), "log/Sightfil.e");
  // The new register is a file of its own. Written through the link, it would have landed at the
  // target, or failed for want of the log folder.
  EXPECT_FALSE(fs::is_symlink(s.registerFile()));
  EXPECT_EQ(FileText(s.registerFile()), kEmptyRegister) << "the new series";
  EXPECT_FALSE(fs::exists(s.directory.path() / "log"));
  // A link to a damaged register: the link goes aside, its file stays.
  NavigatorConsole damaged;
  WriteFile(damaged.directory.path() / "old", "1\r\n");
  fs::create_symlink("old", damaged.registerFile());
  damaged.keyboard.line("");
  ASSERT_TRUE(damaged.run([&](Platform&) { EXPECT_TRUE(LoadRegister(damaged.navigator)); }));
  EXPECT_EQ(damaged.row(2), "     Sightfil.e holds only 1 of its 49 numbers.");
  EXPECT_EQ(damaged.row(3), "     The link is kept as Sightfil.e.bad.");
  // The target keeps its damaged line: neither the move nor the new empty register may reach
  // through the link.
  EXPECT_EQ(FileText(damaged.directory.path() / "old"), "1\r\n");
}

// True when a row of the screen holds a "%" (a picture's overflow, as the
// program once wrote a value too wide for its field).
bool ShowsPercent(const Screen& screen) {
  // Screen rows count from 1, so the last row is included.
  for (int r = 1; r <= screen.rows(); ++r) {
    if (screen.rowText(r).find('%') != std::string::npos) return true;
  }
  return false;
}

// A register holding a value that no run could have stored is damaged: it
// is reported with the line that holds it, kept aside, and a new series
// begins at sight 1. No screen on the way shows the value.
TEST(LoadRegister, ValuesNoRunCouldHaveStoredMakeTheFileDamaged) {
  struct Case {
    const char* what;
    int line;  // of slot 2's sight (slot 2 is line 2, 9, 16, 23, 30, 37, 44)
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"DR latitude 1e308", 9, "1e308", "Line 9 of Sightfil.e holds a latitude beyond 90 degrees."},
      {"DR latitude 100", 9, "100", "Line 9 of Sightfil.e holds a latitude beyond 90 degrees."},
      {"DR longitude -1e308", 16, "-1e308",
       "Line 16 of Sightfil.e holds a longitude beyond 180 degrees."},
      {"body 32767", 30, "32767",
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"body 198", 30, "198",
       "Line 30 of Sightfil.e holds a body number the almanac does not have."},
      {"intercept 1e30", 37, "1e30", "Line 37 of Sightfil.e holds an intercept no sight can have."},
      {"azimuth 400", 44, "400",
       "Line 44 of Sightfil.e holds an azimuth outside 0 to 360 degrees."},
  };
  for (const Case& c : cases) {
    NavigatorConsole s;
    std::vector<std::string> lines = testing::TextLines(StoredSeries(2), "\r\n");
    lines[c.line - 1] = c.value;
    std::string damaged;
    for (const std::string& l : lines) damaged += l + "\r\n";
    WriteFile(s.registerFile(), damaged);
    // The keys end before the return prompt, so the report and the name of the kept file are still
    // on the screen. A second console runs the same file on past that prompt.
    s.keyboard.key("5").key("n");
    ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); })) << c.what;
    EXPECT_EQ(s.row(6), std::string("     ") + c.message) << c.what;
    EXPECT_EQ(s.row(7), "     The old file is kept as Sightfil.e.bad.") << c.what;
    EXPECT_FALSE(ShowsPercent(s.screen)) << c.what << "\n" << s.screen.dump();
    EXPECT_EQ(FileText(KeptAside(s)), damaged) << c.what;
    // Return: the series starts anew at sight 1.
    NavigatorConsole again;
    WriteFile(again.registerFile(), damaged);
    again.keyboard.key("5").key("n").line("");
    ASSERT_FALSE(again.run([&](Platform& p) { RunProgram(p); })) << c.what;
    EXPECT_NE(again.find("This is Sight #  1  in this series"), 0) << again.screen.dump();
    EXPECT_FALSE(ShowsPercent(again.screen)) << c.what;
    EXPECT_EQ(FileText(again.registerFile()), kEmptyRegister) << c.what;
  }
}

// The edges of what a run can store load, and the table of current sights,
// the fix and the plotting sheet show them without a "%".
TEST(LoadRegister, TheLargestStorableValuesShowWithoutPercent) {
  NavigatorConsole s;
  SightRegister stored;
  // 999999.875 is the largest log reading below a million in single precision.
  stored.slots[1] = {-999999.875f, 90, 180, 2460370, 200, 21600, 360};
  stored.slots[2] = {999999.875f, -90, -180, 2460370, 197, -21600, 90};
  for (int k = 3; k <= 6; ++k) {
    // Values just under a round number: to one decimal 9999.96 becomes 10000.0 and needs one more
    // digit than it seems to, and 359.96 becomes 360.0.
    stored.slots[k] = {999999.875f, 89.99, 179.99, 0, 1, 9999.96f, 359.96f};
  }
  WriteFile(s.registerFile(), RegisterFileText(stored));
  // The fix of sights 1 and 2 from the full register's table (their lines
  // lie too far off for the method: it says so), the table itself, then the
  // sheet.
  s.keyboard.key("5").key("n").line("").key("c").line("1,2");
  ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); }));
  EXPECT_NE(s.find("Sight #1's line lies over 100 nm from the DR: no fix."), 0) << s.screen.dump();
  EXPECT_FALSE(ShowsPercent(s.screen)) << s.screen.dump();
  NavigatorConsole table;
  WriteFile(table.registerFile(), RegisterFileText(stored));
  table.keyboard.key("5").key("n").line("");
  ASSERT_FALSE(table.run([&](Platform& p) { RunProgram(p); }));
  EXPECT_NE(table.find("TABLE OF CURRENT SIGHTS"), 0) << table.screen.dump();
  EXPECT_FALSE(ShowsPercent(table.screen)) << table.screen.dump();
  NavigatorConsole sheet;
  WriteFile(sheet.registerFile(), RegisterFileText(stored));
  sheet.keyboard.key("5").key("n").line("").key("p");
  ASSERT_FALSE(sheet.run([&](Platform& p) { RunProgram(p); }));
  // The last shown canvas is read next, and back() on an empty list is undefined, so the test
  // stops here if no sheet was drawn.
  ASSERT_FALSE(sheet.canvas.shown().empty());
  EXPECT_FALSE(ShowsPercent(sheet.canvas.shown().back().text))
      << sheet.canvas.shown().back().text.dump();
}

// While another run holds the series (here a lock of the test's own), a
// series activity says so, touches neither the register nor its file, and
// goes back to the main menu; once it is let go the series goes on.
TEST(TakeSeries, ASeriesInUseElsewhereIsToldAndLeftAlone) {
  // Both answers need the lock. With "y" the danger is greater, since a new series would empty a
  // file that the other run is still using.
  for (const char* answer : {"n", "y"}) {
    NavigatorConsole s;
    WriteFile(s.registerFile(), StoredSeries(2));
    // The test and the run share one process, and the run must be refused all the same. A lock
    // owned by the process as a whole, as POSIX record locks are, would not conflict here.
    FileLock elsewhere = FileLock::Take(s.directory.path() / kRegisterLockFileName);
    ASSERT_EQ(elsewhere.state(), FileLock::State::kHeld);
    s.keyboard.key("5").key(answer);
    ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); })) << answer;
    EXPECT_EQ(s.row(5), At(20, "Is this a new Series?     (y/n):")) << answer;
    EXPECT_EQ(s.row(6), "     The series in Sightfil.e is in use by another run of the program.");
    EXPECT_EQ(s.row(7), "     Work it there, or leave it for the main menu there, then try again.");
    EXPECT_EQ(s.row(8), "     Press return for menu?");
    EXPECT_EQ(FileText(s.registerFile()), StoredSeries(2)) << answer;
    NavigatorConsole menu;
    // A fresh console pointed at the first one's folder meets the same register and the same held
    // lock, but starts with a clean screen and its own keys.
    menu.platform.files.workingDirectory = s.directory.path();
    menu.keyboard.key("5").key(answer).line("");
    ASSERT_FALSE(menu.run([&](Platform& p) { RunProgram(p); })) << answer;
    EXPECT_EQ(menu.row(4), At(26, "Sextavo Program (V 2.0)")) << "the main menu follows";
    EXPECT_EQ(FileText(s.registerFile()), StoredSeries(2)) << answer;
    // Nothing but the lock changes before the next run, so its success shows that the refusals
    // left nothing behind that blocks the series. With two sights stored it goes on at sight 3.
    elsewhere.release();
    NavigatorConsole free;
    free.platform.files.workingDirectory = s.directory.path();
    free.keyboard.key("5").key("n");
    ASSERT_FALSE(free.run([&](Platform& p) { RunProgram(p); })) << answer;
    EXPECT_NE(free.find("This is Sight #  3  in this series"), 0) << free.screen.dump();
  }
}

// A lock file that cannot be locked stops the series as a lock held
// elsewhere does, naming the file and why: going on unlocked, two runs could
// each store over the other's sights. For a new series as for a continued
// one, the register and its file are left alone.
TEST(TakeSeries, ALockThatCannotBeTakenStopsTheSeriesWithItsReason) {
  enum class Kind { kDirectory, kLinkToAFile, kDanglingLink };
  const struct {
    Kind kind;
    const char* line;
  } cases[] = {
      {Kind::kDirectory, "     Sightfil.e.lock is a directory."},
      {Kind::kLinkToAFile, "     Sightfil.e.lock is a symbolic link."},
      {Kind::kDanglingLink, "     Sightfil.e.lock is a symbolic link."},
  };
  for (const auto& c : cases) {
    for (const char* answer : {"n", "y"}) {
      NavigatorConsole s;
      WriteFile(s.registerFile(), StoredSeries(2));
      const fs::path lock = s.directory.path() / kRegisterLockFileName;
      if (c.kind == Kind::kDirectory) fs::create_directory(lock);
      // A link is refused even when the file it leads to exists and could be locked, and the
      // message is the same as for a link that leads nowhere.
      if (c.kind == Kind::kLinkToAFile) {
        WriteFile(s.directory.path() / "elsewhere", "");
        fs::create_symlink("elsewhere", lock);
      }
      if (c.kind == Kind::kDanglingLink) fs::create_symlink("nowhere", lock);
      s.keyboard.key("5").key(answer);
      ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); })) << c.line;
      EXPECT_EQ(s.row(6), "     The series in Sightfil.e cannot be locked for this run:");
      EXPECT_EQ(s.row(7), c.line) << answer;
      EXPECT_EQ(s.row(8), "     Without its lock two runs could store over each other's sights.");
      EXPECT_EQ(s.row(9), "     Press return for menu?");
      // With "y" this also shows that the lock is sought before the register is emptied.
      EXPECT_EQ(FileText(s.registerFile()), StoredSeries(2)) << c.line << " " << answer;
      s.keyboard.line("");
      ASSERT_FALSE(s.run([&](Platform& p) { RunProgram(p); })) << c.line;
      EXPECT_EQ(s.find("in this series"), 0) << "a sight of the series began";
      EXPECT_EQ(FileText(s.registerFile()), StoredSeries(2)) << c.line << " " << answer;
    }
  }
}

// Each damaged register goes to a name of its own: an earlier one, or any
// file already under that name, is never overwritten.
TEST(LoadRegister, DamagedRegistersInARowKeepEveryBadFile) {
  NavigatorConsole s;
  const std::string first = StoredSeries(3).substr(0, 40);
  const std::string second = "4O\r\n";
  const std::string third = StoredSeries(2) + "7\r\n";
  const fs::path bad2 = s.registerFile().string() + ".bad.2";
  const fs::path bad3 = s.registerFile().string() + ".bad.3";
  const fs::path bad4 = s.registerFile().string() + ".bad.4";
  // The third round finds .bad, .bad.2 and this file taken, so it must go on to .bad.4. Taking the
  // number from a count of earlier rounds would overwrite this one.
  WriteFile(bad3, "kept by hand");
  const struct {
    const std::string& content;
    const char* keptAs;
  } rounds[] = {
      {first, "Sightfil.e.bad"}, {second, "Sightfil.e.bad.2"}, {third, "Sightfil.e.bad.4"}};
  for (const auto& round : rounds) {
    WriteFile(s.registerFile(), round.content);
    // The rounds share one console; clearing the screen puts each report on rows 2 and 3 again.
    s.screen.clear();
    s.keyboard.line("");
    ASSERT_TRUE(s.run([&](Platform&) { EXPECT_TRUE(LoadRegister(s.navigator)); }));
    EXPECT_EQ(s.row(3), std::string("     The old file is kept as ") + round.keptAs + ".");
    EXPECT_EQ(FileText(s.registerFile()), kEmptyRegister) << round.keptAs;
  }
  EXPECT_EQ(FileText(KeptAside(s)), first);
  EXPECT_EQ(FileText(bad2), second);
  EXPECT_EQ(FileText(bad3), "kept by hand");
  EXPECT_EQ(FileText(bad4), third);
}

// A damaged file that cannot be moved aside (here every name beside it is
// taken) is left where it is, and the series starts in memory only.
TEST(LoadRegister, ADamagedFileThatCannotBeMovedIsLeftAsItIs) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), "4O\r\n");
  WriteFile(KeptAside(s), "");
  // Together with plain .bad this takes 9999 names. The test relies on the search ending at
  // .bad.9999: if it went further, .bad.10000 would be free and the file would be moved.
  for (int k = 2; k <= 9999; ++k) WriteFile(KeptAside(s).string() + "." + std::to_string(k), "");
  s.keyboard.line("");
  s.navigator.sights.sightNumber = 3;
  ASSERT_TRUE(s.run([&](Platform&) { EXPECT_TRUE(LoadRegister(s.navigator)); }));
  EXPECT_EQ(s.row(2), "     Line 1 of Sightfil.e is not a number.");
  EXPECT_EQ(s.row(3),
            "     It cannot be moved aside (no free name beside it) and is left as it is.");
  // No empty register is written either, since that would destroy the one copy of the damaged
  // file.
  EXPECT_EQ(FileText(s.registerFile()), "4O\r\n");
  EXPECT_EQ(FileText(KeptAside(s)), "");
  EXPECT_EQ(s.navigator.sights.sightNumber, 1);
}

TEST(StoreRegister, WritesTheWholeRegister) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(1));
  ASSERT_TRUE(s.run([&](Platform&) { LoadRegister(s.navigator); }));
  // After one stored sight the current number is 2, so this is the sight being worked, filled in
  // but not yet in the file.
  s.navigator.sights.slots[2] = {105.5f, 40.5, -12.25, 2460370, 200, -3.5f, 135};
  bool stored = false;
  ASSERT_TRUE(s.run([&](Platform&) { stored = StoreRegister(s.navigator); }));
  EXPECT_TRUE(stored);
  EXPECT_EQ(FileText(s.registerFile()), RegisterFileText(s.navigator.sights));
  EXPECT_EQ(s.navigator.sights.sightNumber, 2) << "the sight number is not advanced";
  // The register must be the folder's only entry, which would also expose a lock file or a .bad
  // file.
  for (const auto& entry : fs::directory_iterator(s.directory.path())) {
    EXPECT_EQ(entry.path().filename(), kRegisterFileName) << "no temporary file is left";
  }
}

TEST(StoreRegister, AFailedWriteKeepsTheOldRegisterAndTheSightInMemory) {
  NavigatorConsole s;
  WriteFile(s.registerFile(), StoredSeries(1));
  ASSERT_TRUE(s.run([&](Platform&) { LoadRegister(s.navigator); }));
  s.navigator.sights.slots[2] = {105.5f, 40.5, -12.25, 2460370, 200, -3.5f, 135};
  // Answers the prompt that follows the failure report.
  s.keyboard.line("");
  bool stored = true;
  {
    // Even a register of zeros takes 49 * 3 = 147 bytes, so a limit of 64 makes the write fail.
    // The inner block ends the limit before the checks and any later writing.
    FileSizeLimit fullDisk(64);
    ASSERT_TRUE(s.run([&](Platform&) { stored = StoreRegister(s.navigator); }));
  }
  EXPECT_FALSE(stored);
  EXPECT_EQ(s.row(1), "");
  EXPECT_EQ(s.row(2), "     Not stored: Sightfil.e cannot be written (File too large).");
  EXPECT_EQ(s.row(3), "     Press return to go on?");
  // This holds only if the new text is not written over the old file in place: a write cut off at
  // 64 bytes would have left it short.
  EXPECT_EQ(FileText(s.registerFile()), StoredSeries(1)) << "the old register is intact";
  EXPECT_EQ(s.navigator.sights.slots[2].logReadingNm, 105.5f);
  EXPECT_EQ(s.navigator.sights.slots[2].interceptNm, -3.5f);
  // The empty braces stand for the end iterator, so this counts the folder's entries; the one left
  // is the register.
  EXPECT_EQ(std::distance(fs::directory_iterator(s.directory.path()), {}), 1)
      << "no temporary file is left";
}

TEST(StoreRegister, AMissingFolderIsReportedAndNothingIsStored) {
  NavigatorConsole s;
  s.platform.files.workingDirectory = s.directory.path() / "gone";
  s.navigator.sights.slots[1].logReadingNm = 10;
  // One return for each of the two reports: the failed store, then the failed start of a new
  // series.
  s.keyboard.line("").line("");
  bool stored = true;
  ASSERT_TRUE(s.run([&](Platform&) { stored = StoreRegister(s.navigator); }));
  EXPECT_FALSE(stored);
  EXPECT_EQ(s.row(2), "     Not stored: Sightfil.e cannot be written (No such file or directory).");
  EXPECT_EQ(s.navigator.sights.slots[1].logReadingNm, 10);

  ASSERT_TRUE(s.run([&](Platform& p) {
    // Clearing brings the second report to row 2 again, apart from the first.
    p.screen.clear();
    StartNewSeries(s.navigator);
  }));
  EXPECT_EQ(s.row(2), "     Sightfil.e cannot be written (No such file or directory).");
  EXPECT_EQ(s.row(3), "     Press return to go on with the series in memory?");
  // Unlike the failed store above, which kept the sight, a new series empties the register in
  // memory even when its file cannot be written.
  EXPECT_EQ(s.navigator.sights.slots[1].logReadingNm, 0);
  EXPECT_EQ(s.navigator.sights.sightNumber, 1);
}

}  // namespace
}  // namespace sextavo
