#include "sights/BestFixScreen.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "plotting/PlottingSheet.h"
#include "shell/Console.h"
#include "sights/SightTable.h"

namespace sextavo {

namespace {

// Rows of the screen.
constexpr int kTitleRow = 1;
constexpr int kCautionRow = 2;
constexpr int kHeadingRow = 3;
constexpr int kLatitudeRow = 4;
constexpr int kLongitudeRow = 5;
constexpr int kDistanceRow = 6;
constexpr int kBearingRow = 7;
constexpr int kSigmaRow = 8;
constexpr int kSemiMajorRow = 9;
constexpr int kSemiMinorRow = 10;
constexpr int kAxisRow = 11;
constexpr int kModelRow = 12;          // the error model of sigma and the ellipse
constexpr int kSightsHeadingRow = 13;  // the sights follow, one a row
constexpr int kNoteRow = 21;           // and the row after it
constexpr int kSheetKeyRow = 23;
constexpr int kQuestionRow = 24;

// Columns. The labels start at kLabelColumn; the numbers of the fix with all
// sights have their decimal point in kAllPoint (under the minutes of the
// position), those of the fix without the suspect in kOthersPoint.
constexpr int kLabelColumn = 3;
constexpr int kAllPoint = 39;
constexpr int kOthersPoint = 65;
constexpr int kInterceptPoint = 20;
constexpr int kAzimuthPoint = 29;

constexpr std::string_view kMiles = "####.# nm";
constexpr std::string_view kDegrees = "###.# Deg";

void PutText(Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.write(text);
}

// A number through picture, placed so that its decimal point is in column point.
// A value too large for the picture (lines thousands of miles apart give an
// ellipse wider than the Earth) is written as the largest it holds, with ">"
// in front, rather than as a field of "*".
void PutNumber(Screen& screen, int row, int point, std::string_view picture, double value) {
  const std::size_t dot = picture.find('.');
  const int before = static_cast<int>(dot);
  const int after = PictureDecimals(picture);
  const double largest = std::pow(10.0, before) - std::pow(10.0, -after);
  const double half = std::pow(10.0, -after) / 2;
  screen.locate(row, point - before);
  if (std::fabs(value) >= largest + half) {
    screen.locate(row, point - before - 1);
    screen.write(">");
    WritePicture(screen, picture, {std::copysign(largest, value)});
    return;
  }
  WritePicture(screen, picture, {value});
}

// "a" for a line away from the body, "t" toward; blank when it shows as 0.0.
std::string ResidualLetter(double residualNm) {
  if (std::fabs(residualNm) < 0.05) return " ";
  return residualNm > 0 ? "a" : "t";
}

// A distance with its direction letter, the decimal point in column point.
void PutDirected(Screen& screen, int row, int point, double valueNm, std::string_view letter) {
  PutNumber(screen, row, point, "####.#", std::fabs(valueNm));
  PutText(screen, row, point + 3, letter);
}

// The rows of one fix: its position, distance and bearing from the DR, and
// from three lines on the sigma of a line and the ellipse of the error
// model; shift is 0 for the fix of all sights and kOthersPoint - kAllPoint
// for the one without the suspect.
void DrawFixColumn(Screen& screen, const LinesFix& fix, int shift) {
  const int point = kAllPoint + shift;
  if (shift == 0) {
    screen.locate(kLatitudeRow, kLabelColumn);
    WriteFixAngle(screen, "The Latitude is        +##", fix.position.latitude);
    screen.locate(kLongitudeRow, kLabelColumn);
    WriteFixAngle(screen, "The Longitude is      +###", fix.position.longitude);
  } else {
    screen.locate(kLatitudeRow, kLabelColumn + 23 + shift);
    WriteFixAngle(screen, "+##", fix.position.latitude);
    screen.locate(kLongitudeRow, kLabelColumn + 22 + shift);
    WriteFixAngle(screen, "+###", fix.position.longitude);
  }
  PutNumber(screen, kDistanceRow, point, kMiles, fix.distanceNm);
  PutNumber(screen, kBearingRow, point, kDegrees, fix.bearingDeg);
  if (!fix.fit.hasSpread) return;
  PutNumber(screen, kSigmaRow, point, kMiles, fix.fit.sigma.sigmaNm);
  PutNumber(screen, kSemiMajorRow, point, kMiles, fix.fit.ellipse.semiMajorNm);
  PutNumber(screen, kSemiMinorRow, point, kMiles, fix.fit.ellipse.semiMinorNm);
  PutNumber(screen, kAxisRow, point, kDegrees, fix.fit.ellipse.majorAxisBearingDeg);
}

void DrawLabels(Screen& screen, const BestFix& best) {
  PutText(screen, kDistanceRow, kLabelColumn, "Distance from the DR");
  PutText(screen, kBearingRow, kLabelColumn, "True bearing from the DR");
  if (!best.all.fit.hasSpread) return;
  PutText(screen, kSigmaRow, kLabelColumn, "Sigma of a line");
  PutText(screen, kSemiMajorRow, kLabelColumn, "95 % ellipse, semi-major");
  PutText(screen, kSemiMinorRow, kLabelColumn, "95 % ellipse, semi-minor");
  PutText(screen, kAxisRow, kLabelColumn, "Major axis, true bearing");
  PutText(screen, kModelRow, kLabelColumn,
          "Sigma 1' (sights at sea), or the lines' spread if a 95 % test finds it wider.");
}

// One row a sight: number, body, intercept, azimuth, residual from the best
// fix and, with a suspect, from the fix of the others.
void DrawSights(Screen& screen, const Navigator& navigator, const BestFix& best) {
  PutText(screen, kSightsHeadingRow, 4, "SN   Body Nr");
  PutText(screen, kSightsHeadingRow, kInterceptPoint - 1, "Int");
  PutText(screen, kSightsHeadingRow, kAzimuthPoint - 1, "Az");
  PutText(screen, kSightsHeadingRow, kAllPoint - 4, "Residual");
  if (best.suspect != 0) PutText(screen, kSightsHeadingRow, kOthersPoint - 4, "Residual");
  std::size_t other = 0;
  for (std::size_t i = 0; i < best.sightNumbers.size(); ++i) {
    const int sight = best.sightNumbers[i];
    const SightRecord& record = navigator.sights.slots[sight];
    const int row = kSightsHeadingRow + 1 + static_cast<int>(i);
    screen.locate(row, 5);
    WritePicture(screen, "#", {sight});
    screen.locate(row, 11);
    WritePicture(screen, "###", {record.bodyNumber});
    PutDirected(screen, row, kInterceptPoint, record.intercept, DirectionLetter(record.intercept));
    PutNumber(screen, row, kAzimuthPoint, "###.#", record.azimuth);
    const double residual = best.all.fit.residualsNm[i];
    PutDirected(screen, row, kAllPoint, residual, ResidualLetter(residual));
    if (best.suspect == 0) continue;
    if (sight == best.suspect) {
      PutText(screen, row, kAllPoint + 6, "<- suspect");
      PutDirected(screen, row, kOthersPoint, best.suspectResidualFromOthersNm,
                  ResidualLetter(best.suspectResidualFromOthersNm));
    } else {
      const double fromOthers = best.withoutSuspect.fit.residualsNm[other++];
      PutDirected(screen, row, kOthersPoint, fromOthers, ResidualLetter(fromOthers));
    }
  }
}

void DrawNote(Screen& screen, const BestFix& best) {
  const std::size_t n = best.sightNumbers.size();
  if (n == 2) {
    PutText(screen, kNoteRow, kLabelColumn,
            "Two lines meet in one point: neither checks the other, so no ellipse is given.");
  } else if (best.hasCockedHat) {
    PutText(screen, kNoteRow, kLabelColumn,
            "A cocked hat of three lines cannot tell which line is wrong.");
    if (best.cockedHatOpen) {
      PutText(screen, kNoteRow + 1, kLabelColumn,
              "Two of its lines are parallel: the hat is open.");
    } else {
      PutText(screen, kNoteRow + 1, kLabelColumn, "Size of the cocked hat");
      PutNumber(screen, kNoteRow + 1, kAllPoint, kMiles, best.cockedHatNm);
    }
  } else if (best.suspect != 0) {
    PutText(screen, kNoteRow, kLabelColumn,
            "Sight #" + std::to_string(best.suspect) +
                " is suspect: its residual is a mile or more and over three times the");
    PutText(screen, kNoteRow + 1, kLabelColumn,
            "spread of the others. Their fix is on the right; check that sight.");
  } else {
    PutText(screen, kNoteRow, kLabelColumn,
            "No sight is suspect: no residual is both a mile or more and over three times");
    PutText(screen, kNoteRow + 1, kLabelColumn, "the spread of the other sights.");
  }
}

void DrawBestFix(const Navigator& navigator, const BestFix& best) {
  Screen& screen = navigator.screen;
  screen.clear();
  PutText(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
  if (best.acute) {
    PutText(screen, kCautionRow, 8,
            "The LOPs cross at less than 20 degrees: use this fix with caution!");
  }
  const std::string all = "All " + std::to_string(best.sightNumbers.size()) + " sights";
  PutText(screen, kHeadingRow, 28, all);
  DrawLabels(screen, best);
  DrawFixColumn(screen, best.all, 0);
  if (best.suspect != 0) {
    PutText(screen, kHeadingRow, 53, "Without sight #" + std::to_string(best.suspect));
    DrawFixColumn(screen, best.withoutSuspect, kOthersPoint - kAllPoint);
  }
  DrawSights(screen, navigator, best);
  DrawNote(screen, best);
  PutText(screen, kSheetKeyRow, 20, "Press <P> for the plotting sheet with the best fix.");
  PutText(screen, kQuestionRow, 20, "Return to the table?       (y/n): ");
}

// A fix on the sheet: its point and, from three lines on, its ellipse.
SheetFixMark MarkOf(const LinesFit& fit) {
  SheetFixMark mark;
  mark.eastNm = fit.offset.eastNm;
  mark.northNm = fit.offset.northNm;
  mark.hasEllipse = fit.hasSpread;
  if (fit.hasSpread) {
    mark.semiMajorNm = fit.ellipse.semiMajorNm;
    mark.semiMinorNm = fit.ellipse.semiMinorNm;
    mark.majorAxisBearingDeg = fit.ellipse.majorAxisBearingDeg;
  }
  return mark;
}

// No best fix where the lines' method does not hold: its one line, at the
// row and column of the position.
FixOutcome RefuseBeyondReach(Navigator& navigator, const BestFix& best) {
  Screen& screen = navigator.screen;
  screen.clear();
  PutText(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
  PutText(screen, kLatitudeRow, kLabelColumn, FixReachProblem(best.reach, best.sightBeyondReach));
  screen.endLine();
  return AskReturnToTable(navigator);
}

FixOutcome RefuseNearParallelLines(Navigator& navigator) {
  Screen& screen = navigator.screen;
  screen.clear();
  PutText(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
  screen.locate(5, 1);
  LineAt(screen, 10, "The lines of position are nearly parallel: they give no best fix.");
  LineAt(screen, 10,
         "Their azimuths lie within " + std::to_string(static_cast<int>(kNearParallelDegrees)) +
             " degrees of one another or the reciprocals.");
  return AskReturnToTable(navigator);
}

}  // namespace

SheetOverlay OverlayOf(const BestFix& best) {
  SheetOverlay overlay;
  overlay.best = MarkOf(best.all.fit);
  overlay.hasOthers = best.suspect != 0;
  if (overlay.hasOthers) overlay.others = MarkOf(best.withoutSuspect.fit);
  return overlay;
}

FixOutcome RunBestFix(Navigator& navigator, const SheetShower& showSheet) {
  const BestFix best = ComputeBestFix(navigator.sights);
  if (navigator.sights.previousSightNumber == 0 || best.sightNumbers.size() < 2) {
    SayNoOtherSights(navigator);
    return FixOutcome::kMainMenu;
  }
  if (best.reach != FixReach::kHolds) return RefuseBeyondReach(navigator, best);
  if (best.all.fit.nearParallel) return RefuseNearParallelLines(navigator);
  for (;;) {
    DrawBestFix(navigator, best);
    const std::string key = WaitForKey(navigator.platform, {"y", "n", "p", "P"});
    if (key == "y") return FixOutcome::kTable;
    if (key == "n") return FixOutcome::kMainMenu;
    navigator.screen.clear();
    const SheetOverlay overlay = OverlayOf(best);
    showSheet(navigator.platform, navigator.sights.slots, navigator.sights.sightNumber, &overlay);
  }
}

FixOutcome RunBestFix(Navigator& navigator) {
  return RunBestFix(navigator, [](Platform& platform, std::span<const SightRecord> slots,
                                  std::int16_t sightNumber, const SheetOverlay* overlay) {
    ShowPlottingSheet(platform, slots, sightNumber, overlay);
  });
}

}  // namespace sextavo
