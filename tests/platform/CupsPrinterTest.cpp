// The printer through a real print scheduler of the test's own: what reaches
// the printer byte for byte, which destination is taken, and each failure as
// the service reports it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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
  EXPECT_EQ(PrintSample(printer), printer_code::kPermissionDenied);
  EXPECT_EQ(cups.waitForOutput("lpt1", 200ms), "");
  EXPECT_EQ(cups.activeJobs(), 0);
}

// A scheduler that hangs (stopped with SIGSTOP) while the printer connects,
// while the printout is sent, or while its job is followed: the printout
// fails as a device timeout once its bound has passed, and returns.
TEST(CupsPrinter, AHungSchedulerIsADeviceTimeoutOnceTheBoundHasPassed) {
  enum class Phase { kConnecting, kSending, kFollowing };
  for (Phase phase : {Phase::kConnecting, Phase::kSending, Phase::kFollowing}) {
    SCOPED_TRACE(static_cast<int>(phase));
    PrivateCupsScheduler cups;
    ASSERT_EQ(cups.problem(), "");
    // The job reaches the slow printer and stays there.
    ASSERT_TRUE(cups.addSlowQueue("lpt1"));
    // Far shorter than the program's own bound; long enough for the job to
    // reach its printer where it is followed.
    CupsPrinter printer(60s, phase == Phase::kFollowing ? 8s : 2s);
    if (phase == Phase::kConnecting) cups.pause();
    std::thread pauseWhenPrinting;
    int code = printer.open({"hung", "hung.txt"});
    if (phase != Phase::kConnecting) {
      ASSERT_EQ(code, 0);
      EXPECT_EQ(printer.destination(), "lpt1");
      EXPECT_EQ(printer.writeLine("STARLOCATIONS"), 0);
      if (phase == Phase::kSending) cups.pause();
      if (phase == Phase::kFollowing) {
        pauseWhenPrinting = std::thread([&cups] {
          const auto end = std::chrono::steady_clock::now() + 8s;
          while (!std::filesystem::exists(cups.startedOf("lpt1")) &&
                 std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
          }
          cups.pause();
        });
      }
      code = printer.close();
    }
    if (pauseWhenPrinting.joinable()) pauseWhenPrinting.join();
    EXPECT_EQ(code, printer_code::kDeviceTimeout);
    if (phase == Phase::kFollowing) {
      EXPECT_TRUE(std::filesystem::exists(cups.startedOf("lpt1"))) << "the job never printed";
    }
    cups.resume();
  }
}

// A slow printer that the service answers for: still printing when the
// printout's bound has passed, the job counts as handed over, at the bound
// (the job would be followed for a minute): the printout is followed to the
// bound and no longer, within the two seconds a busy machine may add.
TEST(CupsPrinter, ASlowPrinterThatTheServiceAnswersForIsHandedOver) {
  PrivateCupsScheduler cups;
  ASSERT_EQ(cups.problem(), "");
  ASSERT_TRUE(cups.addSlowQueue("lpt1"));
  constexpr auto kBound = 3s;
  CupsPrinter printer(60s, kBound);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PrintSample(printer), 0);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, kBound - 100ms) << "handed over before the bound";
  EXPECT_LT(waited, kBound + 2s) << "the wait ran past the bound";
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
