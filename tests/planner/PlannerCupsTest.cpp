// The twilight plan printed through the real printer back end and a print
// scheduler of the test's own, read back from its queue: the bytes as laid
// out into memory, and the job listed under the plan's name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlannerTestSupport.h"
#include "PrivateCupsScheduler.h"
#include "Program.h"
#include "platform/CupsPrinter.h"

namespace sextavo {
namespace {

using testing::PlannerConsole;
using testing::PrivateCupsScheduler;

TEST(PlanOnTheFileQueue, ReadBackByteForByteAndTheHelpRowSaysWhere) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));

  // The same plan laid out into memory.
  PlannerConsole laidOut;
  laidOut.keyboard.key("p");
  EXPECT_FALSE(laidOut.run(RunProgram));
  ASSERT_EQ(laidOut.printer.jobs().size(), 1u);

  CupsPrinter printer;
  PlannerConsole c;
  c.platform.printer = &printer;
  c.keyboard.key("p");
  EXPECT_FALSE(c.run(RunProgram));
  const std::string paper = cups.waitForOutput("lpt1");
  EXPECT_EQ(paper, laidOut.printer.jobs()[0]);
  EXPECT_EQ(paper.substr(paper.size() - 2), "\f\n");
  EXPECT_EQ(cups.jobNames(), std::vector<std::string>{"Sextavo twilight star plan / twilight.txt"});
  EXPECT_EQ(c.row(25), "   The plan was sent to lpt1.");
  EXPECT_EQ(c.row(1), laidOut.row(1));
}

}  // namespace
}  // namespace sextavo
