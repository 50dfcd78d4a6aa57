// The table of the navigational stars in README.md and the manual page
// (written by tools/make_star_table.py) against the almanac's own catalogue:
// every body number must name the star the program knows by it.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "starup/AlmanacDataTable.h"
#include "support/FixtureFiles.h"

namespace sextavo {
namespace {

std::string SourceFile(const char* name) {
  return testing::FileText(std::filesystem::path(SEXTAVO_SOURCE_DATA_DIR).parent_path() / name);
}

std::string CatalogueName(int body) {
  return std::string(kStarCatalogue[static_cast<std::size_t>(body - 1)].name);
}

// The lines between the markers of a table.
std::vector<std::string> TableLines(const std::string& text) {
  const std::size_t begin = text.find("begin star table");
  const std::size_t end = text.find("end star table");
  if (begin == std::string::npos || end == std::string::npos) return {};
  std::vector<std::string> lines = testing::TextLines(text.substr(begin, end - begin));
  if (!lines.empty()) lines.erase(lines.begin());  // the marker
  return lines;
}

TEST(StarTableDocs, ReadmeNamesTheCataloguesStars) {
  const std::regex row(R"(^\| (\d+) \| `([^`]+)` \| [A-Z][^|]+ \|$)");
  int rows = 0;
  for (const std::string& line : TableLines(SourceFile("README.md"))) {
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const int body = std::stoi(m[1]);
    ASSERT_GE(body, 1);
    ASSERT_LE(body, kCatalogueStars);
    EXPECT_EQ(m[2].str(), CatalogueName(body)) << "body " << body;
    ++rows;
  }
  EXPECT_EQ(rows, 57);
}

// The page's lines are "%3d  %-20s  star": the body number, the program's
// name in a column of 20, the star's own name.
TEST(StarTableDocs, ManualPageNamesTheCataloguesStars) {
  int rows = 0;
  for (const std::string& line : TableLines(SourceFile("man/sextavo.1.in"))) {
    if (line.empty() || line[0] == '.') continue;
    ASSERT_GT(line.size(), 27u) << line;
    const int body = std::stoi(line.substr(0, 3));
    ASSERT_GE(body, 1) << line;
    ASSERT_LE(body, kCatalogueStars) << line;
    std::string name = line.substr(5, 20);
    name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(name, CatalogueName(body)) << line;
    ++rows;
  }
  EXPECT_EQ(rows, 57);
}

}  // namespace
}  // namespace sextavo
