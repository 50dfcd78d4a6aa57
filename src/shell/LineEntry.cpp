/*
 * Reads a line from the keyboard with editing and turns it into checked numbers or trimmed text.
 * ReadLine gathers the keys; InputNumbers splits its line at commas and checks each field by its
 * kind; InputNumber is the case of one field. The angle and time readers take a packed number from
 * InputNumber, test it further and convert it. Each of these readers notes the prompt's column
 * first and asks again there until an entry passes, so a caller never receives a refused value.
 */
#include "shell/LineEntry.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/Utf8.h"
#include "shell/PackedEntry.h"

namespace sextavo {

namespace {

// Both refusals lead to a new prompt; kOverflow also puts "Overflow" above the redo message.
enum class FieldCheck { kGood, kRedo, kOverflow };

// Parses the field, then fits it to its kind. The value may already be changed when the field is
// refused, so it counts only with kGood.
FieldCheck CheckField(std::string_view field, NumberKind kind, double& value) {
  switch (ParseNumberText(field, value)) {
    case NumberTextResult::kNotANumber:
      return FieldCheck::kRedo;
    case NumberTextResult::kOutOfRange:
      return FieldCheck::kOverflow;
    case NumberTextResult::kNumber:
      break;
  }
  switch (kind) {
    case NumberKind::kWhole:
      // Rounding comes before the range test, so the limits apply to the whole number: 32767.4
      // becomes 32767 and is accepted, while 32767.5 goes to the even 32768 and overflows.
      value = RoundHalfEven(value);
      if (value < -32768 || value > 32767) return FieldCheck::kOverflow;
      break;
    case NumberKind::kSingle:
      // Tested before the cast, because converting a double outside float's range is undefined.
      // The cast then drops the digits a float cannot hold.
      if (std::fabs(value) > FLT_MAX) return FieldCheck::kOverflow;
      value = static_cast<float>(value);
      break;
    case NumberKind::kPacked:
      if (!FitsPackedEntry(value)) return FieldCheck::kOverflow;
      break;
    case NumberKind::kDouble:
      break;
  }
  return FieldCheck::kGood;
}

// Gives one field more than there are commas, empty ones included: "1,,2" makes three fields and
// an empty line makes one. The count therefore shows whether the entry has the right shape.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// Whether a key is text to put into the line: a character (printable ASCII,
// Tab, or anything outside ASCII, in UTF-8 or not), not an editing or
// control key.
bool IsTypedText(std::string_view key) {
  if (key.empty() || keys::isExtended(key)) return false;
  // Compared as unsigned, since bytes of 0x80 and above would be negative in a signed char and
  // fail the test against the blank.
  const auto first = static_cast<unsigned char>(key[0]);
  return first == '\t' || (first >= ' ' && first != 0x7f);
}

// Characters as UTF-8 text.
std::string Utf8Text(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) AppendUtf8(text, c);
  return text;
}

// The prompt of a refused entry is asked again on the next row at the column
// where it was first written, not at column 1 where "Redo from start" left
// the cursor.
void BackToColumn(Platform& platform, int column) {
  platform.screen.locate(platform.screen.row(), column);
}

}  // namespace

void RedoFromStart(Platform& platform, bool overflow) {
  if (overflow) {
    platform.screen.write("Overflow");
    platform.screen.endLine();
  }
  platform.screen.write("Redo from start");
  platform.screen.endLine();
}

std::string ReadLine(Platform& platform, std::string_view prompt) {
  Screen& screen = platform.screen;
  screen.write(prompt);
  // Row and column are taken after the prompt is written, so the field starts wherever the prompt
  // really ended.
  const int row = screen.row();
  const int start = screen.column();
  // Keeps the last column free: from column 55 there is room for 25 characters, in columns 55 to
  // 79, and the cursor behind a full line stands at 80, still on the same row.
  const std::size_t room = static_cast<std::size_t>(Screen::kColumns - start);
  // One character a cell, whatever it is: a character outside ASCII is kept
  // and shown, so that the line read is the line typed.
  std::u32string text;
  std::size_t cursor = 0;
  // Rewrites the whole field padded with blanks, which wipes what a deletion left at the end, then
  // returns the cursor to its place in the text.
  auto show = [&] {
    screen.locate(row, start);
    std::u32string shown = text;
    shown.resize(room, U' ');
    screen.write(Utf8Text(shown));
    screen.locate(row, start + static_cast<int>(cursor));
  };
  for (;;) {
    std::string key = platform.keyboard.pollKey();
    if (key.empty()) continue;
    if (key == keys::kEnter) break;
    if (key == keys::kBackspace) {
      if (cursor > 0) text.erase(--cursor, 1);
    } else if (key == keys::kDelete) {
      if (cursor < text.size()) text.erase(cursor, 1);
    } else if (key == keys::kLeft) {
      if (cursor > 0) --cursor;
    } else if (key == keys::kRight) {
      if (cursor < text.size()) ++cursor;
    } else if (key == keys::kHome) {
      cursor = 0;
    } else if (key == keys::kEnd) {
      cursor = text.size();
    } else if (key == keys::kEscape) {
      text.clear();
      cursor = 0;
    } else if (IsTypedText(key)) {
      // One key string can hold several characters. They go in one by one at the cursor, pushing
      // the rest to the right, and those beyond the room are dropped.
      for (std::size_t i = 0; i < key.size() && text.size() < room;) {
        const DecodedCharacter typed = DecodeUtf8(std::string_view(key).substr(i));
        i += typed.length;
        // Tab is a blank, as the number forms read it.
        text.insert(text.begin() + static_cast<long>(cursor++),
                    typed.codePoint == U'\t' ? U' ' : typed.codePoint);
      }
    } else {
      continue;
    }
    show();
  }
  // The cursor may stand in the middle of the text when Enter arrives, so it is moved behind the
  // text before the line is ended.
  screen.locate(row, start + static_cast<int>(text.size()));
  screen.endLine();
  return Utf8Text(text);
}

std::vector<double> InputNumbers(Platform& platform, std::string_view prompt,
                                 std::initializer_list<NumberKind> kinds) {
  const int column = platform.screen.column();
  for (;;) {
    std::string line = ReadLine(platform, prompt);
    std::vector<double> values;
    bool blank = line.find_first_not_of(" \t") == std::string::npos;
    // A blank line is 0 for a single number. Where several are asked for, it makes one field, the
    // count does not match and the entry is refused.
    if (blank && kinds.size() == 1) return {0.0};
    auto fields = SplitFields(line);
    // A wrong count is refused before any field is read, so "12,5" typed for one number is two
    // fields, not a decimal.
    FieldCheck check = fields.size() == kinds.size() ? FieldCheck::kGood : FieldCheck::kRedo;
    auto kind = kinds.begin();
    // Stops at the first bad field, which alone decides the message. The equal counts keep kind
    // within its list.
    for (std::size_t i = 0; check == FieldCheck::kGood && i < fields.size(); ++i, ++kind) {
      double value = 0;
      check = CheckField(fields[i], *kind, value);
      values.push_back(value);
    }
    if (check == FieldCheck::kGood) return values;
    RedoFromStart(platform, check == FieldCheck::kOverflow);
    BackToColumn(platform, column);
  }
}

double InputNumber(Platform& platform, std::string_view prompt, NumberKind kind) {
  return InputNumbers(platform, prompt, {kind}).front();
}

double InputDms(Platform& platform, std::string_view prompt, double largest) {
  const int column = platform.screen.column();
  for (;;) {
    double typed = InputNumber(platform, prompt, NumberKind::kPacked);
    double degrees = DmsToDegrees(typed);
    // The digits are tested as typed, because after conversion excess minutes or seconds would be
    // hidden in the degrees. The limit applies to the converted angle, both signs and the limit
    // itself included: 12.3030 is 12 + 30/60 + 30/3600 = 12.5083 degrees.
    if (HasSexagesimalDigits(typed) && std::fabs(degrees) <= largest) return degrees;
    RedoFromStart(platform, false);
    BackToColumn(platform, column);
  }
}

double InputPackedTime(Platform& platform, std::string_view prompt) {
  const int column = platform.screen.column();
  for (;;) {
    double typed = InputNumber(platform, prompt, NumberKind::kPacked);
    // The packed form is tested before conversion; the caller receives decimal hours, so 14.30
    // becomes 14.5.
    if (IsPackedTimeOfDay(typed)) return DmsToDegrees(typed);
    RedoFromStart(platform, false);
    BackToColumn(platform, column);
  }
}

double InputDegMin(Platform& platform, std::string_view prompt) {
  const int column = platform.screen.column();
  for (;;) {
    double typed = InputNumber(platform, prompt, NumberKind::kPacked);
    // Minutes of 60 or more can be told only from the typed number, so this test too precedes the
    // conversion to decimal degrees.
    if (HasDecimalMinutesBelowSixty(typed)) return DegMinToDegrees(typed);
    RedoFromStart(platform, false);
    BackToColumn(platform, column);
  }
}

// Refuses a comma, which separates fields in the number entries. A blank line is accepted and
// comes back empty.
std::string InputText(Platform& platform, std::string_view prompt) {
  const int column = platform.screen.column();
  for (;;) {
    std::string line = ReadLine(platform, prompt);
    if (line.find(',') == std::string::npos) {
      // If the text is all blanks, the search finds nothing and the erase empties the line; the
      // next erase then starts at 0 and does no harm. Tabs are trimmed too, as ReadLine has made
      // them blanks.
      line.erase(0, line.find_first_not_of(' '));
      line.erase(line.find_last_not_of(' ') + 1);
      return line;
    }
    RedoFromStart(platform, false);
    BackToColumn(platform, column);
  }
}

}  // namespace sextavo
