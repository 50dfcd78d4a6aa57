// The printer through a real print scheduler of the test's own: what reaches
// the printer byte for byte, which destination is taken, and each failure as
// the service reports it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "PrivateCupsScheduler.h"
#include "platform/CupsPrinter.h"

namespace sextavo {
namespace {

using namespace std::chrono_literals;
using testing::PrivateCupsScheduler;

// A short printout: two lines around a form feed.
int PrintSample(Printer& printer) {
  if (int code = printer.open({"Sextavo sample printout", "sample.txt"})) {
    printer.close();
    return code;
  }
  for (int code : {printer.writeLine("STARLOCATIONS"), printer.formFeed(),
                   printer.writeLine("  1   ALP AND  ALPHERATZ")}) {
    if (code) {
      printer.close();
      return code;
    }
  }
  return printer.close();
}

const std::string kSampleOnPaper = "STARLOCATIONS\n\f\n  1   ALP AND  ALPHERATZ\n";

TEST(CupsPrinter, Lpt1GetsThePrintoutAsOneJobByteForByte) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("office"));
  ASSERT_TRUE(cups.makeDefault("office"));
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), 0);
  EXPECT_EQ(cups.waitForOutput("lpt1"), kSampleOnPaper);
  EXPECT_EQ(cups.waitForOutput("office", 200ms), "") << "the default got a copy";
  EXPECT_EQ(cups.activeJobs(), 0);
  EXPECT_EQ(cups.jobNames(), std::vector<std::string>{"Sextavo sample printout / sample.txt"});
}

TEST(CupsPrinter, WithoutLpt1TheDefaultDestinationPrints) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("office"));
  ASSERT_TRUE(cups.makeDefault("office"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), 0);
  EXPECT_EQ(cups.waitForOutput("office"), kSampleOnPaper);
}

TEST(CupsPrinter, PrintsAgainAfterAPrintout) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), 0);
  EXPECT_EQ(cups.waitForOutput("lpt1"), kSampleOnPaper);
  std::filesystem::remove(cups.outputOf("lpt1"));
  EXPECT_EQ(PrintSample(printer), 0);
  EXPECT_EQ(cups.waitForOutput("lpt1"), kSampleOnPaper);
}

TEST(CupsPrinter, NoDestinationIsADeviceFault) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  CupsPrinter printer;
  EXPECT_EQ(printer.open({"refused", "refused.txt"}), printer_code::kDeviceFault);
  EXPECT_EQ(printer.close(), 0);
}

TEST(CupsPrinter, AStoppedQueueIsADeviceFault) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  ASSERT_TRUE(cups.stopQueue("lpt1"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), printer_code::kDeviceFault);
  EXPECT_EQ(cups.activeJobs(), 0) << "no job left behind to print later";
}

TEST(CupsPrinter, AQueueThatRefusesJobsIsADeviceFault) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  ASSERT_TRUE(cups.rejectJobs("lpt1"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), printer_code::kDeviceFault);
}

TEST(CupsPrinter, APrinterOutOfPaperSaysSoAndKeepsNoJob) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addOutOfPaperQueue("lpt1"));
  CupsPrinter printer;
  // The printer finds out at the job: the printout fails when it is sent.
  EXPECT_EQ(PrintSample(printer), printer_code::kOutOfPaper);
  EXPECT_EQ(cups.activeJobs(), 0) << "the failed job would print once paper is in";
  // The queue now stands stopped for want of paper: the next printout is
  // refused at once with the same code.
  EXPECT_EQ(printer.open({"refused", "refused.txt"}), printer_code::kOutOfPaper);
  printer.close();
}

// The queue's policy asks for a password before it takes a job; none is
// ever asked on the terminal, and the printout fails as permission denied.
TEST(CupsPrinter, APrinterThatAsksForAPasswordIsPermissionDenied) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addPasswordQueue("lpt1"));
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), 70);
  EXPECT_EQ(cups.waitForOutput("lpt1", 200ms), "");
  EXPECT_EQ(cups.activeJobs(), 0);
}

TEST(CupsPrinter, NoSchedulerIsADeviceTimeout) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addFileQueue("lpt1"));
  cups.stop();
  CupsPrinter printer;
  EXPECT_EQ(PrintSample(printer), printer_code::kDeviceTimeout);
}

TEST(CupsPrinter, WritesAfterAFailedOpenFailAndCloseLetsGo) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  CupsPrinter printer;
  EXPECT_EQ(printer.open({"refused", "refused.txt"}), printer_code::kDeviceFault);
  EXPECT_EQ(printer.writeLine("x"), printer_code::kInputOutput);
  EXPECT_EQ(printer.close(), 0);
  EXPECT_EQ(printer.close(), 0);
}

}  // namespace
}  // namespace sextavo
