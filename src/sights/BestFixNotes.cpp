#include "sights/BestFixNotes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "shell/Console.h"
#include "shell/Picture.h"
#include "sightmath/LineRedundancy.h"

namespace sextavo {

namespace {

// The notes are written from this column; the numbers of the fix of all
// sights have their decimal point in kAllPoint.
constexpr int kNoteColumn = 3;
constexpr int kAllPoint = 39;

// A paragraph: the text in rows of kNoteWidth, broken at blanks.
std::vector<std::string> Paragraph(std::string_view text) {
  std::vector<std::string> rows;
  for (std::string_view row : WrappedText(text, kNoteWidth)) rows.emplace_back(row);
  return rows;
}

// A distance or angle in a sentence: "0.7", to a tenth; the largest a
// field of ####.# holds with ">" in front beyond it.
std::string Tenths(double value) {
  std::string text = NumberField("####.#", value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// c with its sign: "+2.0'" or "-0.3'".
std::string SignedMinutes(double value) {
  const std::string magnitude = Tenths(std::fabs(value));
  const bool negative = value < 0 && magnitude != "0.0";
  return (negative ? "-" : "+") + magnitude + "'";
}

// A bound or standard error of c in the sentence of its test: to a tenth,
// or "less than 0.1" where it would show as 0.0 (lines that agree within
// hundredths once c is allowed for).
std::string MinutesOfTest(double value) {
  const std::string text = Tenths(value);
  return text == "0.0" ? "less than 0.1" : text;
}

std::vector<std::string> CommonErrorTest(const BestFix& best, SecondFix second) {
  const CommonError& c = best.commonError;
  const char* where = c.beyondBound ? "beyond" : "within";
  if (second == SecondFix::kWithoutSuspect) {
    return Paragraph("Common error c " + SignedMinutes(c.nm) + " (" + where +
                     " its 95 % bound): press <C> for its fix.");
  }
  return Paragraph("c is " + std::string(where) + " its 95 % bound of " + MinutesOfTest(c.boundNm) +
                   "' (standard error " + MinutesOfTest(c.standardErrorNm) +
                   (c.beyondBound ? "'): a common error." : "'): maybe chance."));
}

// The note of the fix itself: two lines, a cocked hat, a suspect or none.
std::vector<std::string> FixNote(const BestFix& best, SecondFix second) {
  const std::size_t n = best.sightNumbers.size();
  if (n == 2) {
    return {"Two lines meet in one point: neither checks the other, so no ellipse is given."};
  }
  if (best.hasCockedHat) {
    const std::string first = "A cocked hat of three lines cannot tell which line is wrong.";
    if (best.cockedHatOpen) return {first, "Two of its lines are parallel: the hat is open."};
    std::string size = "Size of the cocked hat";
    const std::string field = NumberField("####.# nm", best.cockedHatNm);
    // The field's decimal point under kAllPoint, as the fix's numbers.
    const std::size_t start = static_cast<std::size_t>(kAllPoint - kNoteColumn) - 4 -
                              (field.size() > std::string_view("####.# nm").size() ? 1 : 0);
    size.resize(start, ' ');
    return {first, size + field};
  }
  if (best.suspect != 0) {
    const std::string first =
        "Sight #" + std::to_string(best.suspect) +
        " is suspect: its residual is a mile or more and over three times the";
    if (second == SecondFix::kAllowingForCommonError) {
      return {first, "spread of the others. Press <C> for their fix; check that sight."};
    }
    return {first, "spread of the others. Their fix is on the right; check that sight."};
  }
  return {"No sight is suspect: no residual is both a mile or more and over three times",
          "the spread of the other sights."};
}

// Every sight that the others do not check, in one paragraph.
std::vector<std::string> UncheckedSights(const BestFix& best) {
  std::string text;
  for (std::size_t i = 0; i < best.smallestRevealedErrorNm.size(); ++i) {
    const double nm = best.smallestRevealedErrorNm[i];
    if (!IsUnchecked(nm)) continue;
    if (!text.empty()) text += ' ';
    text += "Sight " + std::to_string(best.sightNumbers[i]) + " is not checked by the others: ";
    // An error of any size: the line alone fixes the position across it.
    const std::string size = Tenths(nm);
    text += size[0] == '>' ? std::string("an error of any size in it would not show.")
                           : "an error of up to " + size + " nm in it would not show.";
  }
  return Paragraph(text);
}

}  // namespace

SecondFix SecondFixShown(const BestFix& best, bool commonErrorAsked) {
  if (best.suspect != 0 && !(commonErrorAsked && best.hasCommonError)) {
    return SecondFix::kWithoutSuspect;
  }
  return best.hasCommonError ? SecondFix::kAllowingForCommonError : SecondFix::kNone;
}

bool CanSwitchSecondFix(const BestFix& best) { return best.suspect != 0 && best.hasCommonError; }

std::string NumberField(std::string_view picture, double value) {
  // The digits before the point: a "+" of the sign is none.
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const auto before = static_cast<int>(std::count(whole.begin(), whole.end(), '#'));
  const int after = PictureDecimals(picture);
  const double largest = std::pow(10.0, before) - std::pow(10.0, -after);
  const double half = std::pow(10.0, -after) / 2;
  if (std::fabs(value) >= largest + half || !std::isfinite(value)) {
    std::string text = FormatPicture(picture, {std::copysign(largest, value)});
    text.insert(text.begin(), '>');
    return text;
  }
  return FormatPicture(picture, {value});
}

std::vector<std::vector<std::string>> BestFixNotePages(const BestFix& best, SecondFix second,
                                                       int rows) {
  std::vector<std::vector<std::string>> paragraphs;
  const std::size_t n = best.sightNumbers.size();
  if (n >= 4 && best.hasCommonError) paragraphs.push_back(CommonErrorTest(best, second));
  paragraphs.push_back(FixNote(best, second));
  const bool noSuspect = n >= 4 && best.suspect == 0;
  if (best.commonErrorReach == FixReach::kBeyondAPole) {
    paragraphs.push_back(
        Paragraph("Allowing for a common error would put the fix beyond a pole: the lines lie "
                  "too far apart."));
  } else if (best.commonErrorReach == FixReach::kCrossingBeyondReach) {
    paragraphs.push_back(Paragraph("Allowing for a common error would put the fix over " +
                                   std::to_string(static_cast<int>(kLinesReachNm)) +
                                   " nm from the DR, too far for the lines' method."));
  } else if (n >= 3 && !best.hasCommonError) {
    paragraphs.push_back(
        Paragraph("The lines lie on two azimuths: they cannot tell a common error from the fix."));
  }
  std::vector<std::string> unchecked = UncheckedSights(best);
  if (!unchecked.empty()) paragraphs.push_back(std::move(unchecked));

  const auto rowsOf = [](const std::vector<std::vector<std::string>>& ps) {
    std::size_t total = 0;
    for (const auto& p : ps) total += p.size();
    return total;
  };
  const auto room = static_cast<std::size_t>(rows);
  if (rowsOf(paragraphs) > room && noSuspect) {
    paragraphs.erase(paragraphs.begin() + (n >= 4 && best.hasCommonError ? 1 : 0));
  }
  std::vector<std::vector<std::string>> pages(1);
  if (rowsOf(paragraphs) <= room) {
    for (const auto& p : paragraphs) pages[0].insert(pages[0].end(), p.begin(), p.end());
    return pages;
  }
  const std::size_t pageRows = room - 1;
  for (const auto& p : paragraphs) {
    // A paragraph that fits on a page is not broken: it begins a new one
    // where the rest of this one is too small.
    if (!pages.back().empty() && pages.back().size() + p.size() > pageRows &&
        p.size() <= pageRows) {
      pages.emplace_back();
    }
    for (const std::string& row : p) {
      if (pages.back().size() == pageRows) pages.emplace_back();
      pages.back().push_back(row);
    }
  }
  for (std::size_t k = 0; k < pages.size(); ++k) {
    pages[k].resize(pageRows);
    pages[k].push_back("PgDn and PgUp show the other notes (page " + std::to_string(k + 1) +
                       " of " + std::to_string(pages.size()) + ").");
  }
  return pages;
}

}  // namespace sextavo
