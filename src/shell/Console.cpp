/*
 * Places text, wrapped messages and formatted numbers on the screen, and waits for single keys.
 * The writing functions share no state but the screen's cursor, so the order of tab, write and end
 * of line decides where text lands. The line functions build on the ones that leave the cursor on
 * the line.
 */
#include "shell/Console.h"

#include "core/Angles.h"

namespace sextavo {

void WriteAt(Screen& screen, int column, std::string_view text) {
  screen.tab(column);
  screen.write(text);
}

void TextAt(Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.write(text);
}

void LineAt(Screen& screen, int column, std::string_view text) {
  WriteAt(screen, column, text);
  screen.endLine();
}

std::vector<std::string_view> WrappedText(std::string_view text, std::size_t width) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t length = text.size();
    if (length > width) {
      // The search starts at index width, one past the last character that fits, so that a word
      // filling the line exactly is kept whole: at width 10, "abcdefghij klm" breaks at the blank
      // at index 10.
      const std::size_t blank = text.rfind(' ', width);
      // A blank at index 0 would give an empty line, so it is treated as no blank. A width of 0
      // would remove nothing from a word and loop forever.
      length = blank == std::string_view::npos || blank == 0 ? width : blank;
    }
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

void WrappedLines(Screen& screen, std::string_view indent, std::string_view text) {
  // Columns a line may fill: one short of the screen's width, where a
  // character in the last column would carry the cursor to the next row.
  constexpr std::size_t kWidth = Screen::kColumns - 1;
  // The comparison comes before the subtraction because the sizes are unsigned: an indent longer
  // than the line would wrap round to a huge room. An indent of 5 leaves 74 columns; one that is
  // too long still leaves 1, which WrappedText needs to advance.
  const std::size_t room = kWidth > indent.size() + 1 ? kWidth - indent.size() : 1;
  for (std::string_view line : WrappedText(text, room)) {
    WriteAt(screen, 1, indent);
    screen.write(line);
    screen.endLine();
  }
}

void EndLines(Screen& screen, int n) {
  for (int i = 0; i < n; ++i) screen.endLine();
}

void WritePicture(Screen& screen, std::string_view picture,
                  std::initializer_list<PictureValue> values) {
  screen.write(FormatPicture(picture, values));
}

void PictureLine(Screen& screen, int column, std::string_view picture,
                 std::initializer_list<PictureValue> values) {
  screen.tab(column);
  WritePicture(screen, picture, values);
  screen.endLine();
}

void WriteSplitAngle(Screen& screen, std::string_view degreesPicture,
                     std::string_view minutesPicture, double angle) {
  // The split has to know the decimals shown before either part is written. With one decimal,
  // 12.9999 degrees has 59.994 minutes, which would show as 60.0, so it becomes 13 degrees 0.0
  // minutes.
  DegreesMinutes split = SplitDegreesForDisplay(angle, PictureDecimals(minutesPicture));
  WritePicture(screen, degreesPicture, {split.degrees});
  WritePicture(screen, minutesPicture, {split.minutes});
}

void WriteSplitAnglePicture(Screen& screen, std::string_view picture, double angle) {
  // The 1 selects the second numeric field, counted from 0: the minutes, whose decimals decide the
  // carry.
  DegreesMinutes split = SplitDegreesForDisplay(angle, PictureDecimals(picture, 1));
  WritePicture(screen, picture, {split.degrees, split.minutes});
}

void SplitAngleLine(Screen& screen, int column, std::string_view picture, double angle) {
  screen.tab(column);
  WriteSplitAnglePicture(screen, picture, angle);
  screen.endLine();
}

// An empty string from pollKey means no key yet, so accepted must not hold one, or the wait would
// end at once. An empty list would never return.
std::string WaitForKey(Platform& platform, std::initializer_list<std::string_view> accepted) {
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    for (std::string_view a : accepted) {
      if (key == a) return key;
    }
  }
}

std::string WaitForAnyKey(Platform& platform) {
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    if (!key.empty()) return key;
  }
}

}  // namespace sextavo
