// The star location list printed through the real printer back end and a
// print scheduler of the test's own; each failure screen reached through the
// service's own answers.

#include <gtest/gtest.h>

#include <string>

#include "PrivateCupsScheduler.h"
#include "Program.h"
#include "StarListTestSupport.h"
#include "platform/CupsPrinter.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;
using testing::At;
using testing::ListRow;
using testing::PrivateCupsScheduler;
using testing::StarListConsole;

TEST(StarListOnTheFileQueue, ReadBackByteForByte) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));

  // The same list laid out into memory.
  StarListConsole laidOut;
  laidOut.keyboard.key("p");
  EXPECT_FALSE(laidOut.run(RunProgram));

  CupsPrinter printer;
  StarListConsole c;
  c.platform.printer = &printer;
  c.keyboard.key(keys::kPageDown).key("p");
  EXPECT_FALSE(c.run(RunProgram));
  const std::string paper = cups.waitForOutput("lpt1");
  ASSERT_EQ(laidOut.printer.jobs().size(), 1u);
  EXPECT_EQ(paper, laidOut.printer.jobs()[0]);
  EXPECT_EQ(paper.substr(0, 39), "                       STARLOCATIONS\n\n\n");
  EXPECT_EQ(paper.substr(paper.size() - 2), "\f\n");
  EXPECT_EQ(cups.jobNames(), std::vector<std::string>{"Sextavo star location list / starlist.txt"});
  // The list is still on the screen, at the page it was on.
  EXPECT_EQ(c.row(7).substr(0, 10), "        18");
}

struct ServiceFailure {
  const char* what;
  void (*arrange)(PrivateCupsScheduler&);
  std::string firstRow;  // row 4 of the failure screen
  int readyRow;          // the row of "Press <R> when ready"
};

TEST(StarListOnTheFileQueue, EachFailureShowsItsScreen) {
  const ServiceFailure failures[] = {
      {"stopped queue",
       [](PrivateCupsScheduler& s) {
         ASSERT_TRUE(s.addFileQueue("lpt1"));
         ASSERT_TRUE(s.stopQueue("lpt1"));
       },
       At(28, "An ERROR occurred."), 8},
      {"no destination", [](PrivateCupsScheduler&) {}, At(28, "An ERROR occurred."), 8},
      {"out of paper", [](PrivateCupsScheduler& s) { ASSERT_TRUE(s.addOutOfPaperQueue("lpt1")); },
       At(25, "PLEASE CHECK YOUR PRINTER"), 7},
      {"no scheduler",
       [](PrivateCupsScheduler& s) {
         ASSERT_TRUE(s.addFileQueue("lpt1"));
         s.stop();
       },
       At(28, "An ERROR occurred."), 8},
      // Permission denied: the code of its own.
      {"a password asked for",
       [](PrivateCupsScheduler& s) { ASSERT_TRUE(s.addPasswordQueue("lpt1")); },
       At(27, "AN ERROR OCCURRED 70"), 6},
  };
  for (const ServiceFailure& f : failures) {
    PrivateCupsScheduler cups;
    ASSERT_EQ(cups.problem(), "");
    f.arrange(cups);
    CupsPrinter printer(5s);
    StarListConsole c;
    c.platform.printer = &printer;
    c.keyboard.key("p");
    EXPECT_FALSE(c.run(RunProgram)) << f.what;
    EXPECT_EQ(c.row(4), f.firstRow) << f.what;
    EXPECT_EQ(c.find("Press <R> when ready"), f.readyRow) << f.what;
    EXPECT_EQ(cups.activeJobs(), 0) << f.what;
  }
}

// The scheduler hangs: once the printout's bound has passed (made short
// here) the failure screen is shown, as for a scheduler that is not there.
TEST(StarListOnTheFileQueue, AHungSchedulerShowsTheFailureScreenOnceTheBoundHasPassed) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  cups.pause();
  CupsPrinter printer(5s, 1s);
  StarListConsole c;
  c.platform.printer = &printer;
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(28, "An ERROR occurred."));
  EXPECT_EQ(c.row(5), At(25, "Please check your printer"));
  EXPECT_EQ(c.find("Press <R> when ready"), 8);
  cups.resume();
  EXPECT_EQ(cups.waitForOutput("lpt1", 500ms), "") << "the timed-out printout printed later";
}

TEST(StarListOnTheFileQueue, AfterTheFailureRPrintsOnceThePrinterIsThere) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  CupsPrinter printer;
  StarListConsole c;
  c.platform.printer = &printer;
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  EXPECT_EQ(c.row(4), At(28, "An ERROR occurred."));
  // The navigator sets the printer up, presses R and prints again.
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  StarListConsole again;
  again.platform.printer = &printer;
  again.keyboard.key("p").key("r").key("p");
  EXPECT_FALSE(again.run(RunProgram));
  EXPECT_EQ(again.row(7), ListRow("  1", "   1", "ALP AND  ALPHERATZ", "-85.71", "184.41"));
  EXPECT_EQ(cups.waitForOutput("lpt1").substr(0, 39), "                       STARLOCATIONS\n\n\n");
}

}  // namespace
}  // namespace sextavo
