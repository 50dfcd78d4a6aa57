#include <gtest/gtest.h>

#include "platform/Screen.h"

namespace sextavo {
namespace {

TEST(Screen, WritesAtTheCursorAndEndsLines) {
  Screen s;
  s.locate(4, 26);
  s.write("Sextavo");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(4), std::string(25, ' ') + "Sextavo");
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.column(), 1);
}

TEST(Screen, TabPastTheColumnGoesToTheNextRow) {
  Screen s;
  s.write("abcdef");
  s.tab(3);
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.column(), 3);
  s.tab(10);
  EXPECT_EQ(s.column(), 10);
}

TEST(Screen, OutputPastTheLastRowScrollsTheViewport) {
  Screen s;
  s.locate(25, 1);
  s.write("last");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(24), "last");
  EXPECT_EQ(s.row(), 25);

  s.setViewport(7, 24);
  s.locate(1, 1);
  s.write("header");
  s.locate(24, 1);
  s.write("bottom");
  s.endLine();
  EXPECT_EQ(s.trimmedRow(23), "bottom");
  EXPECT_EQ(s.trimmedRow(1), "header");
  s.clear();
  EXPECT_EQ(s.trimmedRow(23), "");
  EXPECT_EQ(s.trimmedRow(1), "header");
  EXPECT_EQ(s.row(), 7);
}

TEST(Screen, AFullRowFollowedByEndLineTakesOneRow) {
  Screen s;
  s.write(std::string(80, '='));
  s.endLine();
  EXPECT_EQ(s.row(), 2);
  s.write(std::string(81, '-'));
  EXPECT_EQ(s.trimmedRow(3), "-");
}

}  // namespace
}  // namespace sextavo
