#include <gtest/gtest.h>

#include "support/MemoryPrinter.h"

namespace sextavo {
namespace {

using namespace printer_code;

constexpr PrintJobName kJob = {"test printout", "test.txt"};

// A printout of two lines and a form feed reaches paper whole; a printout
// that fails on the way never reaches paper, and close() then only lets go.
TEST(MemoryPrinter, PrintsWholeJobsAndFailsWhereItIsToldTo) {
  MemoryPrinter printer;
  ASSERT_EQ(printer.open(kJob), kOk);
  EXPECT_EQ(printer.writeLine("STAR LIST"), kOk);
  EXPECT_EQ(printer.writeLine(""), kOk);
  EXPECT_EQ(printer.formFeed(), kOk);
  EXPECT_EQ(printer.pending(), "STAR LIST\n\n\f\n");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(printer.close(), kOk);
  EXPECT_EQ(printer.printed(), "STAR LIST\n\n\f\n");

  // Out of paper from the third line on (counting the two above).
  printer.failOn(PrinterOperation::kWriteLine, kOutOfPaper, 2);
  ASSERT_EQ(printer.open(kJob), kOk);
  EXPECT_EQ(printer.writeLine("Sirius"), kOutOfPaper);
  EXPECT_EQ(printer.writeLine("Vega"), kOutOfPaper);
  EXPECT_EQ(printer.close(), kOk);
  EXPECT_FALSE(printer.isOpen());
  EXPECT_EQ(printer.jobs().size(), 1u);

  // No print service: the printout cannot start.
  printer.clearFailures();
  printer.failOn(PrinterOperation::kOpen, kDeviceTimeout);
  EXPECT_EQ(printer.open(kJob), kDeviceTimeout);
  EXPECT_FALSE(printer.isOpen());

  // The job itself fails when it is handed over.
  printer.clearFailures();
  printer.failOn(PrinterOperation::kClose, kInputOutput);
  ASSERT_EQ(printer.open(kJob), kOk);
  EXPECT_EQ(printer.writeLine("Arcturus"), kOk);
  EXPECT_EQ(printer.close(), kInputOutput);
  EXPECT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.misuses().empty());

  // Writing to a printer that is not open is refused and noted.
  EXPECT_EQ(printer.writeLine("Rigel"), kInputOutput);
  EXPECT_EQ(printer.misuses(), std::vector<std::string>{"a line written with no printout open"});
}

}  // namespace
}  // namespace sextavo
