// The printed star location list and the screen after a failed printout.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Program.h"
#include "StarListTestSupport.h"
#include "support/FixtureFiles.h"
#include "support/MemoryPrinter.h"

namespace sextavo {
namespace {

using testing::At;
using testing::Columns;
using testing::ListRow;
using testing::StarListConsole;
using testing::TextLines;

// The one printout of a run.
std::string Printed(const StarListConsole& c) {
  EXPECT_EQ(c.printer.jobs().size(), 1u);
  EXPECT_TRUE(c.printer.misuses().empty());
  return c.printer.jobs().empty() ? "" : c.printer.jobs()[0];
}

TEST(StarListPrintout, LaidOutLineByLine) {
  StarListConsole c;
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  const std::vector<std::string> lines = TextLines(Printed(c));
  ASSERT_EQ(lines.size(), 10u + 195u + 4u);
  const std::vector<std::string> header = {
      At(24, "STARLOCATIONS"),
      "",
      "",
      Columns({{12, "Date:  3  7  2024 "}, {36, "UTC Time:  14  59 "}}),
      Columns({{12, "DR. Latitude: -33  30 "}, {36, "DR. Longitude: -151  12 "}}),
      At(10, "Note: Stars with negative altitudes are below the horizon."),
      "     " + std::string(68, '_'),
      "",
      Columns({{10, "BN"},
               {18, "Star ID"},
               {29, "Constell./Comm. Name"},
               {51, "Altitude"},
               {62, "Azimuth"}}),
      "",
  };
  for (size_t i = 0; i < header.size(); ++i) EXPECT_EQ(lines[i], header[i]) << "line " << i + 1;
  EXPECT_EQ(lines[10], ListRow("  1", "   1", "ALP AND  ALPHERATZ", "-85.71", "184.41"));
  // Page breaks before 48, 103 and 157, and after 195.
  EXPECT_EQ(lines[10 + 47], "\f");
  EXPECT_EQ(lines[10 + 48].substr(0, 10), "        48");
  EXPECT_EQ(lines[10 + 48 + 55], "\f");
  EXPECT_EQ(lines[10 + 48 + 56].substr(0, 10), "       103");
  EXPECT_EQ(lines[10 + 48 + 56 + 54], "\f");
  EXPECT_EQ(lines[10 + 48 + 56 + 55].substr(0, 10), "       157");
  EXPECT_EQ(lines[207].substr(0, 10), "       195");
  EXPECT_EQ(lines[208], "\f");
  int formFeeds = 0;
  for (const std::string& line : lines) formFeeds += line == "\f";
  EXPECT_EQ(formFeeds, 4);
  // The list stays on the screen, at its page, and keys go on working.
  EXPECT_EQ(c.row(1), At(30, "STARLOCATIONS"));
  EXPECT_EQ(c.row(7), ListRow("  1", "   1", "ALP AND  ALPHERATZ", "-85.71", "184.41"));
}

// Whole minutes typed come back from the packed conversion a hair below
// (12.20 is 12.333... degrees, whose minutes are 19.99999...): the list
// still shows 20, on the screen and on paper, and a time of 10.20 shows 20.
TEST(StarListPrintout, TypedWholeMinutesAreShownWhole) {
  StarListConsole c("2024", "10.20", "12.20", "-4.05");
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(3), Columns({{12, "Date:  3  7  2024"}, {36, "UTC Time:  10  20"}}));
  EXPECT_EQ(c.row(4), Columns({{12, "DR. Latitude:  12  20"}, {36, "DR. Longitude: -4  5"}}));
  const std::vector<std::string> lines = TextLines(Printed(c));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], Columns({{12, "Date:  3  7  2024 "}, {36, "UTC Time:  10  20 "}}));
  EXPECT_EQ(lines[4], Columns({{12, "DR. Latitude:  12  20 "}, {36, "DR. Longitude: -4  5 "}}));
}

// The list stays as it was; the help row says that the printout was sent,
// until the next key brings the help back.
TEST(StarListPrintout, PrintingLeavesTheListAsItWasAndSaysItWasSent) {
  StarListConsole printed, shown;
  printed.keyboard.key(keys::kPageDown).key("P");
  shown.keyboard.key(keys::kPageDown);
  EXPECT_FALSE(printed.run(RunProgram));
  EXPECT_FALSE(shown.run(RunProgram));
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(printed.row(row), shown.row(row)) << row;
  EXPECT_EQ(printed.row(25), At(6, "The star list was sent to lpt1."));
  EXPECT_EQ(printed.printer.jobs().size(), 1u);
  StarListConsole printedThenUp, shownThenUp;
  printedThenUp.keyboard.key(keys::kPageDown).key("P").key(keys::kPageUp);
  shownThenUp.keyboard.key(keys::kPageDown).key(keys::kPageUp);
  EXPECT_FALSE(printedThenUp.run(RunProgram));
  EXPECT_FALSE(shownThenUp.run(RunProgram));
  EXPECT_EQ(printedThenUp.screen.dump(), shownThenUp.screen.dump());
  EXPECT_EQ(printedThenUp.row(25),
            At(6, "Use PgUp/PgDn keys to scroll, press <P> for hardcopy, <X> to exit."));
}

// The keyboard of the terminal, as far as a printout sees it: the help row
// each time the screen is shown while the program waits on the printer.
struct WatchedKeyboard : ScriptedKeyboard {
  explicit WatchedKeyboard(const Screen& s) : screen(s) {}
  void showScreen() override { shown.push_back(screen.trimmedRow(25)); }
  const Screen& screen;
  std::vector<std::string> shown;
};

// A printer that names its queue and notes the help row when the printout
// is sent and followed (close), as a slow printer would keep it showing.
struct WatchedPrinter : MemoryPrinter {
  explicit WatchedPrinter(const Screen& s) : screen(s) {}
  std::string destination() const override { return "chart-room"; }
  int close() override {
    atClose = screen.trimmedRow(25);
    return MemoryPrinter::close();
  }
  const Screen& screen;
  std::string atClose;
};

TEST(StarListPrintout, WhileItPrintsTheHelpRowSaysSoAndOnWhichPrinter) {
  StarListConsole c;
  WatchedKeyboard keys(c.screen);
  WatchedPrinter printer(c.screen);
  Platform platform(c.screen, keys, c.calendar, c.platform.files);
  platform.printer = &printer;
  keys.key("8").key("n").line("3,7,2024").line("14.5959").line("-33.30").line("-151.1230");
  keys.key("p");
  EXPECT_FALSE(c.run([&](Platform&) { RunProgram(platform); }));
  // Shown at once, before the printer is found and before the job is sent.
  EXPECT_EQ(keys.shown,
            (std::vector<std::string>{At(6, "Printing the star list ..."),
                                      At(6, "Printing the star list on chart-room ...")}));
  EXPECT_EQ(printer.atClose, At(6, "Printing the star list on chart-room ..."));
  EXPECT_EQ(c.row(25), At(6, "The star list was sent to chart-room."));
  EXPECT_EQ(printer.jobs().size(), 1u);
}

TEST(StarListPrintout, JupiterAndSaturnWithoutAPlaceArePrintedByName) {
  StarListConsole c("2250");
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  const std::vector<std::string> lines = TextLines(Printed(c));
  ASSERT_EQ(lines.size(), 209u);
  EXPECT_EQ(lines[206], ListRow("194", "2004", "JUPITER"));
  EXPECT_EQ(lines[207], ListRow("195", "2005", "SATURN"));
  EXPECT_EQ(lines[205].size(), 67u);  // Mars has its place
}

struct FailureCase {
  PrinterOperation operation;
  int code;
  std::vector<std::string> rows;  // from row 4
};

TEST(StarListPrintout, EachFailureNamesWhatToCheck) {
  using Op = PrinterOperation;
  const std::vector<std::string> power = {At(28, "An ERROR occurred."),
                                          At(25, "Please check your printer"),
                                          At(25, "for power and connections")};
  const FailureCase cases[] = {
      {Op::kOpen, 27, {At(25, "PLEASE CHECK YOUR PRINTER"), At(32, "for paper")}},
      {Op::kOpen, 24, power},
      {Op::kOpen, 25, power},
      {Op::kWriteLine, 57, power},
      {Op::kClose, 27, {At(25, "PLEASE CHECK YOUR PRINTER"), At(32, "for paper")}},
      {Op::kWriteLine, 53, {At(27, "AN ERROR OCCURRED 53")}},
  };
  for (const FailureCase& f : cases) {
    StarListConsole c;
    c.printer.failOn(f.operation, f.code, f.operation == PrinterOperation::kWriteLine ? 20 : 0);
    c.keyboard.key(keys::kPageDown).key("p");
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_FALSE(c.printer.isOpen()) << f.code;
    EXPECT_TRUE(c.printer.jobs().empty()) << f.code;
    EXPECT_TRUE(c.printer.misuses().empty()) << f.code;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(c.row(r), "") << f.code;
    for (size_t i = 0; i < f.rows.size(); ++i) EXPECT_EQ(c.row(4 + i), f.rows[i]) << f.code;
    EXPECT_EQ(c.row(4 + f.rows.size()), "") << f.code;
    EXPECT_EQ(c.row(5 + f.rows.size()), At(27, "Press <R> when ready")) << f.code;
    EXPECT_EQ(c.row(25), "") << f.code;
    EXPECT_EQ(c.screen.viewportTop(), 1);
  }
}

TEST(StarListPrintout, NoPrinterAtAllIsOneThatCannotBeReached) {
  StarListConsole c;
  c.platform.printer = nullptr;
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(28, "An ERROR occurred."));
}

TEST(StarListPrintout, RBringsTheListBackAtPageZero) {
  for (const char* r : {"r", "R"}) {
    StarListConsole c;
    c.printer.failOn(PrinterOperation::kOpen, 27);
    c.keyboard.key(keys::kPageDown).key(keys::kPageDown).key("p").key(r);
    EXPECT_FALSE(c.run(RunProgram));
    EXPECT_EQ(c.row(1), At(30, "STARLOCATIONS"));
    EXPECT_EQ(c.row(3), Columns({{12, "Date:  3  7  2024"}, {36, "UTC Time:  14  59"}}));
    EXPECT_EQ(c.row(7), ListRow("  1", "   1", "ALP AND  ALPHERATZ", "-85.71", "184.41"));
    EXPECT_EQ(c.row(25).substr(0, 20), "     Use PgUp/PgDn k");
    EXPECT_EQ(c.screen.viewportTop(), 7);
  }
}

// A printer whose first printout fails (its cable comes loose) and which then
// works again.
class FirstPrintoutFails : public Printer {
 public:
  explicit FirstPrintoutFails(Printer& printer) : printer_(printer) {}
  int open(const PrintJobName& name) override {
    return opened_++ == 0 ? printer_code::kInputOutput : printer_.open(name);
  }
  int writeLine(std::string_view text) override { return printer_.writeLine(text); }
  int formFeed() override { return printer_.formFeed(); }
  int close() override { return opened_ > 1 ? printer_.close() : 0; }

 private:
  Printer& printer_;
  int opened_ = 0;
};

TEST(StarListPrintout, APrintoutAfterTheRestartPrintsTheWholeList) {
  StarListConsole c;
  FirstPrintoutFails loose(c.printer);
  c.platform.printer = &loose;
  c.keyboard.key("p").key("r").key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(TextLines(Printed(c)).size(), 209u);
  EXPECT_EQ(c.row(1), At(30, "STARLOCATIONS"));
}

TEST(StarListPrintout, AnyOtherKeyEndsTheProgramAndLeavesTheRegister) {
  for (const std::string& key : {std::string("q"), std::string("x"), keys::kPageUp}) {
    StarListConsole c;
    c.printer.failOn(PrinterOperation::kOpen, 25);
    // A stored series in the working directory.
    const std::string stored = "stored series\r\n";
    {
      std::ofstream file(c.directory.path() / "Sightfil.e", std::ios::binary);
      file << stored;
    }
    c.keyboard.key("p").key(key);
    EXPECT_TRUE(c.run(RunProgram)) << "the program ends";
    EXPECT_TRUE(c.keyboard.empty());
    std::ifstream file(c.directory.path() / "Sightfil.e", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, stored);
  }
}

}  // namespace
}  // namespace sextavo
