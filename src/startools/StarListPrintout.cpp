/*
 * Lays the star list out as text lines for paper and hands them to the printer as one job. Each
 * row is built in a string padded to fixed columns, and the finished lines are collected in order
 * before the printer is opened. The row builder also serves the screen's pages, so a column moved
 * there moves in both places.
 */
#include "startools/StarListPrintout.h"

#include "shell/Picture.h"

namespace sextavo {

namespace {

// Pads line with blanks up to column (1-based); text already past it stays.
std::string& TabTo(std::string& line, int column) {
  if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
  return line;
}

// Returns the caller's own string, so calls can be chained into add, which takes a copy; line must
// therefore be cleared before the next row is begun.
std::string& At(std::string& line, int column, const std::string& text) {
  return TabTo(line, column) += text;
}

constexpr int kLastPrintedBody = 195;

// Ten heading lines and bodies 1 to 47 make 57 lines on the first page; the next pages carry 55,
// 54 and 39 rows without headings.
bool FormFeedBefore(int body) { return body == 48 || body == 103 || body == 157; }

}  // namespace

std::string StarListRow(const StarList& list, const BodyTable& table, int body) {
  std::string line;
  At(line, 8, FormatPicture("###", {body}));
  At(line, 20, FormatPicture("####", {table.catalogueNumber[body]}));
  At(line, 30, table.name[body]);
  const StarListEntry& entry = list.entries[body];
  if (entry.placed) {
    At(line, 51, FormatPicture("+##.##", {entry.altitudeDegrees}));
    At(line, 62, FormatPicture("###.##", {entry.azimuthDegrees}));
  }
  return line;
}

std::vector<PrintedLine> StarListPrintout(const StarList& list, const BodyTable& table) {
  std::vector<PrintedLine> lines;
  auto add = [&lines](std::string text) { lines.push_back({std::move(text), false}); };
  std::string line;
  add(At(line, 24, "STARLOCATIONS"));
  add("");
  add("");
  line.clear();
  At(line, 12, DateText(list));
  add(At(line, 36, UtcTimeText(list)));
  line.clear();
  At(line, 12, DrLatitudeText(list));
  add(At(line, 36, DrLongitudeText(list)));
  line.clear();
  add(At(line, 10, "Note: Stars with negative altitudes are below the horizon."));
  add("     " + std::string(68, '_'));
  add("");
  line.clear();
  At(line, 10, "BN");
  At(line, 18, "Star ID");
  At(line, 29, "Constell./Comm. Name");
  At(line, 51, "Altitude");
  add(At(line, 62, "Azimuth"));
  add("");
  for (int body = 1; body <= kLastPrintedBody; ++body) {
    if (FormFeedBefore(body)) lines.push_back({"", true});
    add(StarListRow(list, table, body));
  }
  lines.push_back({"", true});
  return lines;
}

int PrintStarList(Printer* printer, const StarList& list, const BodyTable& table,
                  const PrinterNamed& sending) {
  return SendPrintout(printer, kStarListJobName, StarListPrintout(list, table), sending);
}

}  // namespace sextavo
