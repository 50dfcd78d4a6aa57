#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "shell/Picture.h"

namespace sextavo {

// Tab to column, then write text; the cursor stays on the line.
void WriteAt(Screen& screen, int column, std::string_view text);
// Write text at a row and column (from 1); the cursor stays behind it.
void TextAt(Screen& screen, int row, int column, std::string_view text);
// Tab to column, write text and end the line.
void LineAt(Screen& screen, int column, std::string_view text);
// The text in lines of at most width characters (width at least 1), each
// broken at the last blank within the width, or cut at the width where
// there is no blank there but at its start; the blanks after a break are
// skipped. Views into text; none for an empty text.
std::vector<std::string_view> WrappedText(std::string_view text, std::size_t width);

// Writes a message from column 1 (of the next row when the cursor is past
// it, as LineAt does) in as many lines as it needs, each one
// starting with indent and holding at most 79 columns, broken at the blank
// before the word that would go past them (a word too long for a line
// alone is broken where the line ends); each line is ended. So a message
// stands whole, word for word, and no line reaches column 80.
void WrappedLines(Screen& screen, std::string_view indent, std::string_view text);

// Ends the line n times (n empty lines when the cursor is at column 1).
void EndLines(Screen& screen, int n);
// Writes values through a picture at the cursor; the cursor stays on the line.
void WritePicture(Screen& screen, std::string_view picture,
                  std::initializer_list<PictureValue> values);

// Tab to column, write values through a picture and end the line.
void PictureLine(Screen& screen, int column, std::string_view picture,
                 std::initializer_list<PictureValue> values);

// An angle (or a time in hours) split for display, written at the cursor:
// its whole degrees through degreesPicture, then its minutes through
// minutesPicture. Minutes that would show as 60 at the minutes picture's
// decimals carry into the degrees (SplitDegreesForDisplay).
void WriteSplitAngle(Screen& screen, std::string_view degreesPicture,
                     std::string_view minutesPicture, double angle);

// The same through one picture with two numeric fields, the whole degrees
// (or hours) first and the minutes second ("+## deg, ##.# min").
void WriteSplitAnglePicture(Screen& screen, std::string_view picture, double angle);

// Tab to column, the angle through WriteSplitAnglePicture, end the line.
void SplitAngleLine(Screen& screen, int column, std::string_view picture, double angle);

// Polls single keys until one of accepted arrives (matched exactly) and
// returns it; every other key is ignored without a trace on the screen.
std::string WaitForKey(Platform& platform, std::initializer_list<std::string_view> accepted);
// Polls until any key arrives and returns it.
std::string WaitForAnyKey(Platform& platform);

}  // namespace sextavo
