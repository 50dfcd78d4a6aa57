// Writes, to standard output, everything the program computes and shows for
// a fixed set of inputs: every body slot, the planet distances, the Sun and
// Moon values and GHA Aries of 1,200 almanac queries from 1800 to 2199 in all
// three query kinds (doubles and floats as hexadecimal floating point, so
// that two dumps are equal exactly when the results are bit for bit), then
// the screens of every activity typed through the scripted console, with
// every plotting-sheet raster, every printout and every file left behind.
//
// Two revisions of the program are compared by building this target in each
// and diffing the outputs (tools/compare_result_dumps.sh).

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"
#include "ResultDumpAlmanac.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "sightlog/FixesGpx.h"
#include "sightlog/SightLog.h"
#include "sightlog/SightLogCsv.h"
#include "sights/RegisterOperations.h"
#include "support/FixedCalendar.h"
#include "support/MemoryPrinter.h"
#include "support/ScriptedCanvas.h"
#include "support/ScriptedKeyboard.h"

namespace sextavo::dump {

namespace {

std::uint64_t Fnv(const void* data, std::size_t size) {
  auto bytes = static_cast<const unsigned char*>(data);
  std::uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

void DumpAlmanac(std::ostream& out) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("sextavo-dump-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  AlmanacRun run(scratch, SEXTAVO_SOURCE_DATA_DIR);
  std::mt19937_64 random(20261225);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  // JD of 1 January 1800 0h and of 31 December 2199.
  const double first = 2378496.5;
  const double last = 2524593.5;
  for (int i = 0; i < 1200; ++i) {
    // Mostly spread over the four centuries, with runs of close instants (a
    // day apart and less) so that the stars' update-when-due is exercised.
    double jd = i % 4 == 3 ? run.lastJulianDay() + fraction(random) * 1.5
                           : first + fraction(random) * (last - first);
    const int kind = i % 3;  // 0 full, 1 Sun and Moon only, 2 event pass
    out << "query " << i << " kind " << kind << " jd " << Hex(jd) << "\n";
    run.query(jd, kind, out);
  }
  std::filesystem::remove_all(scratch);
}

// The scripted keyboard that also writes the screen each time the program
// waits for a key after the screen changed.
class RecordingKeyboard : public ScriptedKeyboard {
 public:
  RecordingKeyboard(const Screen& screen, std::ostream& out) : screen_(screen), out_(out) {}
  std::string pollKey() override {
    record();
    return ScriptedKeyboard::pollKey();
  }
  // The screen shown while the program waits on something else (a printer).
  void showScreen() override { record(); }

 private:
  void record() {
    if (screen_.version() != seen_) {
      seen_ = screen_.version();
      // A picture's name (the clock) and its folder (the process) are not
      // compared.
      static const std::regex kPicture("(sheet|run|sky)-[0-9]{8}-[0-9]{6}");
      static const std::regex kFolder("sextavo-dump-[0-9]+-");
      const std::string shown =
          std::regex_replace(std::regex_replace(screen_.dump(), kPicture, "$1-YYYYMMDD-HHMMSS"),
                             kFolder, "sextavo-dump-PID-");
      out_ << "--- screen (cursor " << screen_.row() << "," << screen_.column() << " viewport "
           << screen_.viewportTop() << "-" << screen_.viewportBottom() << ")\n"
           << shown << "\n";
    }
  }

  const Screen& screen_;
  std::ostream& out_;
  std::uint64_t seen_ = ~std::uint64_t{0};
};

struct Session {
  std::string name;
  CalendarDate today;
  std::function<void(ScriptedKeyboard&)> keys;
  std::vector<CanvasMode> settable{CanvasMode::k640x480, CanvasMode::k640x200};
  std::map<std::string, std::string> files;  // put in the working directory first
  // Another run works the series of the working directory meanwhile.
  bool seriesInUse = false;
};

void DumpFiles(const std::filesystem::path& directory, std::ostream& out) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string bytes = text.str();
    std::string name = path.filename().string();
    // Pictures are named by the clock: their names are not compared.
    if (name.rfind("sheet-", 0) == 0) name = "sheet-*.png";
    if (name.rfind("run-", 0) == 0) name = "run-*.png";
    if (name.rfind("sky-", 0) == 0) name = "sky-*.png";
    if (name.rfind("errors-", 0) == 0) name = "errors-*.png";
    // The sight log is told by what it holds, as its export writes it: its
    // pages of SQLite say nothing a reader can compare.
    if (name == kSightLogFileName) {
      FileResult<SightLogContents> log = ReadSightLog(path);
      out << "--- file " << name << " (its sights and fixes)\n";
      if (log) {
        out << SightLogCsv(log.value().sights) << FixesGpx(log.value().fixes, "dump") << "\n";
      } else {
        out << log.text() << "\n";
      }
      continue;
    }
    out << "--- file " << name << " (" << bytes.size() << " bytes, fnv " << std::hex
        << Fnv(bytes.data(), bytes.size()) << std::dec << ")\n";
    if (path.extension() != ".png") out << bytes << "\n";
  }
}

void RunSession(const Session& s, std::ostream& out) {
  out << "=== session " << s.name << "\n";
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("sextavo-dump-" + std::to_string(getpid()) + "-" + s.name);
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  for (const auto& [name, text] : s.files)
    std::ofstream(directory / name, std::ios::binary) << text;
  {
    FileLock otherRun;
    if (s.seriesInUse) otherRun = FileLock::Take(directory / kRegisterLockFileName);
    Screen screen;
    RecordingKeyboard keyboard(screen, out);
    ScriptedCanvas canvas(keyboard, s.settable);
    MemoryPrinter printer;
    FixedCalendar calendar(s.today);
    Platform platform(screen, keyboard, calendar);
    platform.files.workingDirectory = directory;
    platform.files.dataDirectory = SEXTAVO_SOURCE_DATA_DIR;
    platform.canvas = &canvas;
    platform.printer = &printer;
    s.keys(keyboard);
    bool ended = false;
    try {
      RunProgram(platform);
      ended = true;
    } catch (const ScriptEnded&) {
    }
    out << "--- final screen (" << (ended ? "program ended" : "script used up") << ")\n"
        << screen.dump() << "\n";
    int index = 0;
    for (const auto& shown : canvas.shown()) {
      out << "--- raster " << index++ << " mode "
          << (shown.mode == CanvasMode::k640x480 ? "640x480" : "640x200") << " "
          << shown.raster.width << "x" << shown.raster.height << " fnv " << std::hex
          << Fnv(shown.raster.pixels.data(), shown.raster.pixels.size()) << std::dec << "\n"
          << shown.text.dump() << "\n";
    }
    out << "--- canvas entered " << canvas.entered().size() << " refused "
        << canvas.refused().size() << " left " << canvas.timesLeft() << "\n";
    for (const auto& job : printer.jobs()) out << "--- printout\n" << job << "\n";
  }
  DumpFiles(directory, out);
  std::filesystem::remove_all(directory);
}

// A Sun sight of choice 5: new series or not, the date typed, time, log, the
// DR (first sight) or the course, sextant reading, default conditions, body.
void SunMoonStarSight(ScriptedKeyboard& k, bool first, const char* date, const char* ut,
                      const char* log, const char* sextant, const char* body, bool lowAltitude) {
  k.key("5").key(first ? "y" : "n");
  k.key("n").line(date).line(ut).line(log);
  if (first) {
    k.line("40").line("30");
  } else {
    k.line("90");
  }
  k.line(sextant);
  if (lowAltitude) k.line("").line("");
  k.line("");
  k.key("1").line(body);
  if (std::string(body) == "200" || std::string(body) == "196") k.line("l");
}

// The twilight round of the tests (tools/make_twilight_round.py): four stars
// for a ship lying stopped at 40 04.0 N 29 53.0 W, the third spoiled by 5'.
struct RoundStar {
  const char* ut;
  const char* body;
  const char* sextant;
};
constexpr RoundStar kTwilightRound[] = {{"20.3600", "17", "40.3649"},
                                        {"20.3900", "85", "25.3556"},
                                        {"20.4200", "59", "31.4009"},
                                        {"20.4500", "29", "61.4656"}};

// Choice 5 for star i of the round up to its log reading: a new series for
// the first, the date typed.
void RoundSightStart(ScriptedKeyboard& k, int i) {
  k.key("5").key(i == 0 ? "y" : "n").key("n").line("3,7,2024").line(kTwilightRound[i].ut);
  k.line("100");
}

// The DR 40 N 30 W for the first star, the ship lying stopped for the others.
void RoundSightDr(ScriptedKeyboard& k, int i) {
  if (i == 0) {
    k.line("40").line("30");
  } else {
    k.line("360");
  }
}

// The two runs of the tests (tools/make_run_of_sights.py) for a ship lying
// stopped at 40 03.0 N 29 55.0 W: the Sun's lower limb in the afternoon, and
// Regulus at twilight with its last reading spoiled by 3'.
struct RunReadingTyped {
  const char* ut;
  const char* sextant;
};
constexpr RunReadingTyped kSunRun[] = {{"16.0005", "38.1552"},
                                       {"16.0110", "38.0817"},
                                       {"16.0220", "38.0034"},
                                       {"16.0315", "37.5400"},
                                       {"16.0430", "37.4537"}};
constexpr RunReadingTyped kRegulusRun[] = {{"20.3610", "25.0200"},
                                           {"20.3705", "25.1247"},
                                           {"20.3815", "25.2556"},
                                           {"20.3920", "25.3807"},
                                           {"20.4030", "25.5446"}};

// "(R) Run of Sights" up to its body selection: a new series or not, the
// computer's date, log 100, the DR 40 N 30 W or the ship lying stopped, the
// readings, the empty time that ends them and 8 ft.
void RunOfSightsStart(ScriptedKeyboard& k, bool first, std::span<const RunReadingTyped> run) {
  k.key("r").key(first ? "y" : "n").key("y").line("100");
  if (first) {
    k.line("40").line("30");
  } else {
    k.line("360");
  }
  for (const RunReadingTyped& r : run) k.line(r.ut).line(r.sextant);
  k.line("").line("");
}

std::vector<Session> Sessions() {
  std::vector<Session> s;
  s.push_back({"sailings", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("1").line("40").line("30").line("50.3").line("-10.1545").key("y");
                 k.line("-33.5").line("-151.12").line("37.47").line("122.25").key("n");
                 k.key("2").line("0").line("170").line("0").line("-170").key("y");
                 k.line("20").line("30").line("20").line("30").key("n");
                 k.key("3").line("80").line("10").line("1200").line("360").line("600").line("360");
                 k.key("y").line("40").line("30").line("59.97").line("360").key("n");
                 k.key("3").line("91").line("40.60").line("40").line("10").line("5").line("45");
                 k.key("n").key("X");
               }});
  s.push_back({"external-almanac", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("4").key("y");
                 k.line("100").line("40").line("30").line("30").line("");
                 k.line("0").line("75").line("10");
                 k.key("y").key("x");
                 k.key("4").key("n");
                 k.line("112").line("90").line("30").line("").line("0").line("29.443").line("20");
                 k.key("y").key("c").line("2,1").key("y").key("p").line("").key("x");
                 k.key("4").key("n").line("300000").line("10").line("20").line("5");
                 k.key("x");
               }});
  s.push_back({"sun-series-fix-sheet", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 SunMoonStarSight(k, true, "3,7,2024", "12", "100", "35.3250", "200", false);
                 k.key("y").key("x");
                 SunMoonStarSight(k, false, "3,7,2024", "15", "124", "43.1808", "200", false);
                 k.key("y").key("c").line("2,1").key("y");
                 k.key("a").key("y");
                 k.key("p").line("").key("x");
                 SunMoonStarSight(k, false, "3,7,2024", "16.3", "140", "12.1", "196", true);
                 k.key("n").key("a").key("p").key("s").line("").key("y").key("x");
                 SunMoonStarSight(k, false, "3,7,2024", "19.1", "150", "25.3", "37", false);
                 k.key("y").key("a").key("y").key("x");
                 k.key("X");
               }});
  s.push_back({"planets-and-flat-sheet",
               DateOfNumbers(2026, 12, 23),
               [](ScriptedKeyboard& k) {
                 SunMoonStarSight(k, true, "12,23,2026", "20", "10", "30.1", "194", false);
                 k.key("y").key("x");
                 SunMoonStarSight(k, false, "12,23,2026", "20.1", "12", "20.2", "192", false);
                 k.key("y").key("x");
                 SunMoonStarSight(k, false, "12,23,2026", "20.2", "14", "45.3", "195", false);
                 k.key("y").key("a").key("n").key("x");
                 SunMoonStarSight(k, false, "12,23,2026", "20.3", "16", "33.3", "193", false);
                 k.key("y").key("p").key("s").key("c").key("a").key("p").key("c").key("y");
                 k.key("x").key("X");
               },
               {CanvasMode::k640x200}});
  s.push_back({"computer-entry", DateOfNumbers(2026, 12, 23), [](ScriptedKeyboard& k) {
                 k.key("5").key("y").key("y").line("20");
                 k.line("100").line("38").line("9").line("37.0436").line("");
                 k.key("2").line("303").key("2").line("176").key("y").key("x");
                 k.key("5").key("n").key("y").line("20.1");
                 k.line("110").line("45").line("60.1").line("");
                 k.key("2").line("10").key("2").line("163").key("y").key("x");
                 k.key("5").key("n").key("y").line("20.2");
                 k.line("120").line("45").line("20.1").line("");
                 k.key("2").line("200").key("1").key("X");
               }});
  s.push_back({"noon-sights", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("6").key("y").key("3").key("1");
                 k.line("100").line("49.30").line("0").key("y");
                 k.line("35.20").line("").key("x").key("l").line("0").line("180");
                 k.key("y").key("x");
                 k.key("6").key("n").key("2").line("112").line("90").key("n").line("6,21,2024");
                 k.line("11.3000").line("13.3000").line("40.1").line("").key("y").key("x");
                 k.key("6").key("n").key("1").line("120").line("90").line("-179.30").key("n");
                 k.line("11,3,2024").line("40").line("").key("u").line("5").key("n").key("x");
                 k.key("X");
               }});
  s.push_back({"star-identification", DateOfNumbers(2026, 12, 23), [](ScriptedKeyboard& k) {
                 k.key("7").key("y").line("20").line("38").line("9");
                 k.line("37.0436").line("").line("303");
                 k.key("2").key("n").line("3,7,2024").line("23").line("-33.3").line("-151.1");
                 k.line("10").line("").line("").line("").line("250").key("1");
                 k.key("7").key("y").line("20").line("38").line("9");
                 k.line("25").line("").line("90").key("1");
                 k.key("X");
               }});
  s.push_back({"star-list-and-print", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("8").key("n").line("3,7,2024").line("14.5959");
                 k.line("-33.30").line("-151.1230");
                 for (int i = 0; i < 12; ++i) k.key(keys::kPageDown);
                 for (int i = 0; i < 3; ++i) k.key(keys::kPageUp);
                 k.key("p").key("x");
                 k.key("8").key("n").line("12,23,2026").line("20").line("38").line("9");
                 k.key(keys::kPageDown).key("P").key("X");
                 k.key("8").key("n").line("6,1,2250").line("1").line("12.20").line("-4.05");
                 k.key(keys::kPageDown).key("x").key("X");
               }});
  s.push_back(
      {"events", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
         k.key("9").key("y").line("10.30").line("50.00").line("4.00").line("").key(" ");
         k.key("9").key("n").line("6,21,2024").line("12").line("65.24").line("-5.20").line("");
         k.key(" ");
         k.key("9").key("n").line("12,21,2026").line("0").line("-70").line("100").line("");
         k.key(" ");
         k.key("9").key("n").line("6,7,2026").line("20").line("50").line("5").line("").key(" ");
         k.key("9").key("n").line("10,15,2026").line("1").line("50").line("5").line("").key(" ");
         k.key("9").key("y").line("13.5959").line("35.30").line("-139.45").line("+9").key(" ");
         k.key("X");
       }});
  // The compass check: a sunrise in the Channel with a variation, the next
  // bearing of the watch; a star with a gyro compass.
  s.push_back({"compass-check", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("c").key("n").line("6,21,2026").line("4.1122").line("50").line("4");
                 k.line("").line("54.4").line("2 W");
                 k.key(keys::kEnter).key("n").line("6,21,2026").line("4.30").line("55").key("x");
                 k.key("C").key("n").line("2,12,2028").line("10.20").line("-40").line("-160");
                 k.line("59").line("10.5").line("").key("X").key("X");
               }});
  s.push_back({"damaged-register",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) { k.key("5").key("n").line("").key("X"); },
               {CanvasMode::k640x480, CanvasMode::k640x200},
               {{"Sightfil.e", "1\r\n2\r\nabc\r\n"}}});
  s.push_back({"full-register", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 for (int i = 0; i < 6; ++i) {
                   SunMoonStarSight(k, i == 0, "3,7,2024", i < 3 ? "12" : "15",
                                    i == 0 ? "100" : std::to_string(100 + 5 * i).c_str(),
                                    i % 2 ? "35.3250" : "43.1808", i % 2 ? "200" : "163", false);
                   k.key("y").key("x");
                 }
                 k.key("5").key("n").line("").key("a").key("y").key("p").line("").key("x");
                 k.key("X");
               }});
  // A round of four stars with the third spoiled by 5' (the twilight round
  // of the tests): the best fix names it, and its sheet draws the fix of the
  // others in both modes; then a fifth sight 117 nm off the sheet. On the
  // way, refused entries: a DR latitude of 95, a sextant reading of 95, and
  // an empty body at the select prompt of Computer Entry.
  s.push_back(
      {"best-fix-suspect-and-off-sheet", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
         for (int i = 0; i < 4; ++i) {
           RoundSightStart(k, i);
           if (i == 0) k.line("95");
           RoundSightDr(k, i);
           if (i == 1) k.line("95");
           k.line(kTwilightRound[i].sextant).line("");
           if (i == 2) {
             k.key("2").line("163").key("2").line("").key("2").line("0").key("1");
             RoundSightStart(k, i);
             RoundSightDr(k, i);
             k.line(kTwilightRound[i].sextant).line("");
           }
           k.key("1").line(kTwilightRound[i].body).key("y").key(i == 3 ? "a" : "x");
         }
         k.key("p").line("").key("y").key("x");
         k.key("5").key("n").key("n").line("3,7,2024").line("20.4800").line("100");
         k.line("360").line("29.40").line("").key("1").line("59");
         k.key("y").key("p").line("").key("a").key("p").line("").key("y").key("x").key("X");
       }});
  s.push_back({"best-fix-suspect-flat-sheet",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 for (int i = 0; i < 4; ++i) {
                   RoundSightStart(k, i);
                   RoundSightDr(k, i);
                   k.line(kTwilightRound[i].sextant).line("").key("1");
                   k.line(kTwilightRound[i].body).key("y").key(i == 3 ? "a" : "x");
                 }
                 k.key("p").key("c").key("n").key("X");
               },
               {CanvasMode::k640x200}});
  // A register with a value no run could have stored (a latitude of 1e308).
  s.push_back({"absurd-register",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) { k.key("5").key("n").line("").key("y"); },
               {CanvasMode::k640x480, CanvasMode::k640x200},
               {{"Sightfil.e", [] {
                   std::string text = "10\r\n";
                   for (int line = 2; line <= 49; ++line) text += line == 8 ? "1e308\r\n" : "0\r\n";
                   return text;
                 }()}}});
  s.push_back({"series-in-use",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 k.key("5").key("n").line("").key("6").key("y").line("").key("X");
               },
               {CanvasMode::k640x480, CanvasMode::k640x200},
               {},
               true});
  // A damaged planet file: its message heads the log step's screen, whole,
  // and the star list's header in short.
  s.push_back({"damaged-planet-file",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 k.key("5").key("y").key("n").line("3,7,2024").line("12").line("100").line("40");
                 k.line("30").line("30").line("").key("1").line("194").line("0");
               },
               {CanvasMode::k640x480, CanvasMode::k640x200},
               {{"yr-2020.dat", "2458849.5\r\n1e300\r\n"}}});
  s.push_back(
      {"damaged-planet-file-star-list",
       DateOfNumbers(2024, 3, 7),
       [](ScriptedKeyboard& k) {
         k.key("8").key("n").line("3,7,2024").line("14.5959").line("-33.30").line("-151.1230");
         k.key("x").key("X");
       },
       {CanvasMode::k640x480, CanvasMode::k640x200},
       {{"yr-2020.dat", ""}}});
  // No mode can be set: "S" saves the picture all the same.
  s.push_back({"sheet-without-a-display",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 SunMoonStarSight(k, true, "3,7,2024", "12", "100", "35.3250", "200", false);
                 k.key("y").key("p").key("S").key("z").key("x").key("X");
               },
               {}});
  // The almanac pages: a date refused and the day count's guards, two days
  // paged on the screen; then a midsummer day (the midnight Sun's marks) in
  // a year whose planet file is damaged, printed and written to files.
  s.push_back({"almanac-pages",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 k.key("a").key("n").line("1,1,1799").key("y");
                 k.line("x").line("0").line("400").line("2").key("s");
                 for (int i = 0; i < 4; ++i) k.key(keys::kPageDown);
                 k.key("n").key(keys::kPageUp).key("b").key("X");
                 k.key("A").key("n").line("6,21,2021").line("1").key("p").key("f").key("x");
                 k.key("X");
               },
               {CanvasMode::k640x480, CanvasMode::k640x200},
               {{"yr-2020.dat", "1,2,3\r\n"}}});
  // Two runs of sights crossed into the best fix. On the way, refused
  // readings (an empty first time, one more than 30 minutes from the first,
  // a sextant reading of 95), the run drawn in the window and saved, the
  // second run's star named by the computer entry and its spoiled reading
  // dropped.
  s.push_back({"run-of-sights", DateOfNumbers(2024, 3, 7), [](ScriptedKeyboard& k) {
                 k.key("r").key("y").key("y").line("100").line("40").line("30");
                 k.line("").line(kSunRun[0].ut).line("95").line(kSunRun[0].sextant);
                 k.line("16.3100");
                 for (std::size_t i = 1; i < std::size(kSunRun); ++i) {
                   k.line(kSunRun[i].ut).line(kSunRun[i].sextant);
                 }
                 k.line("").line("").key("1").line("200").line("l");
                 k.key("v").key("s").line("").key("y").key("x");
                 RunOfSightsStart(k, false, kRegulusRun);
                 k.key("2").line("96").key("2").line("85");
                 k.key("V").line("").key("y").key("a").key("p").line("").key("y").key("x");
                 k.key("X");
               }});
  s.push_back({"run-of-sights-flat-sheet",
               DateOfNumbers(2024, 3, 7),
               [](ScriptedKeyboard& k) {
                 RunOfSightsStart(k, true, kSunRun);
                 k.key("1").line("200").line("l").key("v").key("s").key("c").key("n").key("x");
                 k.key("X");
               },
               {CanvasMode::k640x200}});
  // The twilight star planner: tonight's evening in the western Channel,
  // its pages, the sky shown and saved, the printout; the morning; the
  // midsummer at 65 N, which has no twilight with stars; the evening at
  // 171 48 W, on the next UTC date; and the sky in the terminal's mode.
  s.push_back({"twilight-planner", DateOfNumbers(2026, 12, 25), [](ScriptedKeyboard& k) {
                 k.key("t").key("y").line("50.30").line("4").line("").key("e");
                 k.key(keys::kPageDown).key(keys::kPageDown).key(keys::kPageUp);
                 k.key("v").key("s").line("").key("p").key("x");
                 k.key("T").key("y").line("50.30").line("4").line("").key("m").key("P").key("X");
                 k.key("t").key("n").line("6,21,2026").line("65").line("20").line("").key("e");
                 k.key("v").key("x");
                 k.key("t").key("n").line("11,2,2028").line("-13.48").line("171.48").line("");
                 k.key("e").key("x").key("X");
               }});
  s.push_back({"twilight-planner-flat-sky",
               DateOfNumbers(2026, 12, 25),
               [](ScriptedKeyboard& k) {
                 k.key("t").key("y").line("-33.30").line("-151.12").line("").key("m");
                 k.key("v").key("c").key("x").key("X");
               },
               {CanvasMode::k640x200}});
  return s;
}

}  // namespace

}  // namespace sextavo::dump

int main(int argc, char** argv) {
  using namespace sextavo::dump;
  const std::string part = argc > 1 ? argv[1] : "all";
  std::ostringstream out;
  if (part == "all" || part == "almanac") DumpAlmanac(out);
  if (part == "all" || part == "screens") {
    for (const Session& s : Sessions()) RunSession(s, out);
  }
  std::cout << out.str();
  return 0;
}
