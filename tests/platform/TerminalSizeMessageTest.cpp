/*
 * Checks the lines TerminalSizeMessage gives for a terminal of a given width and height: their
 * wording, their breaks at spaces and the cutting of words that do not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/TerminalSizeMessage.h"

namespace sextavo {
namespace {

// Puts one space between lines, which undoes breaks made at spaces; the wording can then be
// compared whatever the width.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(TerminalSizeMessage, AsksForTheGridsSizeAndNamesTheTerminalsSize) {
  std::string text = Joined(TerminalSizeMessage(200, 10));
  EXPECT_EQ(text,
            "Sextavo needs a terminal of at least 80 columns and 25 rows. Please enlarge this "
            "window. (It now has 200 columns and 10 rows.)");
}

TEST(TerminalSizeMessage, BreaksAtSpacesToFitNarrowTerminals) {
  // The longest word, "terminal", has 8 letters, so even at 12 columns no word is cut and the
  // joined text stays whole.
  for (int columns : {79, 40, 20, 12}) {
    auto lines = TerminalSizeMessage(columns, 24);
    for (const auto& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << line;
    }
    EXPECT_EQ(Joined(lines),
              "Sextavo needs a terminal of at least 80 columns and 25 rows. Please "
              "enlarge this window. (It now has " +
                  std::to_string(columns) + " columns and 24 rows.)");
  }
}

TEST(TerminalSizeMessage, CutsWordsLongerThanTheTerminalIsWide) {
  // At 4 columns "Sextavo" must be cut, and its first piece is "Sext".
  auto lines = TerminalSizeMessage(4, 3);
  for (const auto& line : lines) EXPECT_LE(line.size(), 4u) << line;
  EXPECT_THAT(lines, ::testing::Contains("Sext"));
  EXPECT_TRUE(TerminalSizeMessage(0, 3).empty());
}

}  // namespace
}  // namespace sextavo
