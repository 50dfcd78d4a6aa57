#include "sights/BestFixScreen.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "plotting/PlottingSheet.h"
#include "shell/Console.h"
#include "sights/BestFixNotes.h"
#include "sights/KnownPositionScreen.h"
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
constexpr int kCommonErrorRow = 8;  // c of the fix allowing for it
constexpr int kSigmaRow = 9;
constexpr int kSemiMajorRow = 10;
constexpr int kSemiMinorRow = 11;
constexpr int kAxisRow = 12;
constexpr int kModelRow = 13;          // the error model of sigma and the ellipse
constexpr int kSightsHeadingRow = 14;  // the sights follow, one a row
constexpr int kLastNoteRow = 23;       // the notes end here, above the keys
constexpr int kSheetKeyRow = 24;
constexpr int kQuestionRow = 25;

// Columns. The labels start at kLabelColumn; the numbers of the fix with all
// sights have their decimal point in kAllPoint (under the minutes of the
// position), those of the second fix in kSecondPoint.
constexpr int kLabelColumn = 3;
constexpr int kAllPoint = 39;
constexpr int kSecondPoint = 65;
constexpr int kInterceptPoint = 20;
constexpr int kAzimuthPoint = 29;
constexpr int kRevealedPoint = 76;  // the smallest error the test reveals

constexpr std::string_view kMiles = "####.# nm";
constexpr std::string_view kDegrees = "###.# Deg";

// A number through picture, placed so that its decimal point is in column
// point (NumberField: ">" in front of a value too large for it).
void PutNumber(Screen& screen, int row, int point, std::string_view picture, double value) {
  const std::string field = NumberField(picture, value);
  const int before = static_cast<int>(picture.find('.'));
  const int overflow = field.size() > picture.size() ? 1 : 0;
  TextAt(screen, row, point - before - overflow, field);
}

// "a" for a line away from the body, "t" toward; blank when it shows as 0.0.
std::string ResidualLetter(double residualNm) {
  if (std::fabs(residualNm) < 0.05) return " ";
  return residualNm > 0 ? "a" : "t";
}

// A distance with its direction letter, the decimal point in column point.
void PutDirected(Screen& screen, int row, int point, double valueNm, std::string_view letter) {
  PutNumber(screen, row, point, "####.#", std::fabs(valueNm));
  TextAt(screen, row, point + 3, letter);
}

// The rows of one fix: its position, distance and bearing from the DR, and
// from three lines on the sigma of a line and the ellipse of the error
// model; shift is 0 for the fix of all sights and kSecondPoint - kAllPoint
// for the second fix.
void DrawFixColumn(Screen& screen, const LinesFix& fix, int shift) {
  const int point = kAllPoint + shift;
  if (shift == 0) {
    screen.locate(kLatitudeRow, kLabelColumn);
    WriteFixAngle(screen, "The Latitude is        +##", fix.position.latitudeDegrees);
    screen.locate(kLongitudeRow, kLabelColumn);
    WriteFixAngle(screen, "The Longitude is      +###", fix.position.longitudeDegrees);
  } else {
    screen.locate(kLatitudeRow, kLabelColumn + 23 + shift);
    WriteFixAngle(screen, "+##", fix.position.latitudeDegrees);
    screen.locate(kLongitudeRow, kLabelColumn + 22 + shift);
    WriteFixAngle(screen, "+###", fix.position.longitudeDegrees);
  }
  PutNumber(screen, kDistanceRow, point, kMiles, fix.distanceNm);
  PutNumber(screen, kBearingRow, point, kDegrees, fix.bearingDeg);
  if (!fix.fit.hasSpread) return;
  PutNumber(screen, kSigmaRow, point, kMiles, fix.fit.sigma.sigmaNm);
  PutNumber(screen, kSemiMajorRow, point, kMiles, fix.fit.ellipse.semiMajorNm);
  PutNumber(screen, kSemiMinorRow, point, kMiles, fix.fit.ellipse.semiMinorNm);
  PutNumber(screen, kAxisRow, point, kDegrees, fix.fit.ellipse.majorAxisBearingDeg);
}

}  // namespace

std::string SigmaModelLine(const SeriesLineSigmas& sigmas) {
  if (sigmas.learned.empty()) {
    return "Sigma 1' (sights at sea), or the lines' spread if a 95 % test finds it wider.";
  }
  return OwnSigmaText(sigmas.learned, sigmas.someAtSea, "; or the spread if wider.", kNoteWidth);
}

namespace {

void DrawLabels(Screen& screen, const BestFix& best, SecondFix second, const std::string& model) {
  TextAt(screen, kDistanceRow, kLabelColumn, "Distance from the DR");
  TextAt(screen, kBearingRow, kLabelColumn, "True bearing from the DR");
  if (second == SecondFix::kAllowingForCommonError) {
    TextAt(screen, kCommonErrorRow, kLabelColumn, "Common error c (+: altitudes too high)");
  }
  if (!best.all.fit.hasSpread) return;
  TextAt(screen, kSigmaRow, kLabelColumn, "Sigma of a line");
  TextAt(screen, kSemiMajorRow, kLabelColumn, "95 % ellipse, semi-major");
  TextAt(screen, kSemiMinorRow, kLabelColumn, "95 % ellipse, semi-minor");
  TextAt(screen, kAxisRow, kLabelColumn, "Major axis, true bearing");
  TextAt(screen, kModelRow, kLabelColumn, model);
}

// The second fix's column: its heading, its rows and, for the fix allowing
// for a common error, c in minutes of arc with its sign.
void DrawSecondFix(Screen& screen, const BestFix& best, SecondFix second) {
  const int shift = kSecondPoint - kAllPoint;
  if (second == SecondFix::kWithoutSuspect) {
    TextAt(screen, kHeadingRow, 53, "Without sight #" + std::to_string(best.suspect));
    DrawFixColumn(screen, best.withoutSuspect, shift);
  } else if (second == SecondFix::kAllowingForCommonError) {
    if (best.sightNumbers.size() == 3) {
      TextAt(screen, kHeadingRow, 46, "If all three lines share one error");
    } else {
      TextAt(screen, kHeadingRow, 53, "Allowing for c");
    }
    DrawFixColumn(screen, best.commonErrorFix, shift);
    PutNumber(screen, kCommonErrorRow, kSecondPoint, "+###.#'", best.commonError.nm);
  }
}

// The residual of each sight from the second fix, where it has its own.
const std::vector<double>* SecondResiduals(const BestFix& best, SecondFix second) {
  if (second == SecondFix::kWithoutSuspect) return &best.withoutSuspect.fit.residualsNm;
  if (second == SecondFix::kAllowingForCommonError && best.sightNumbers.size() >= 4) {
    return &best.commonErrorFix.fit.residualsNm;
  }
  return nullptr;
}

// One row a sight: number, body, intercept, azimuth, residual from the best
// fix and from the second fix, and from three sights on the smallest error
// the test of a line reveals in it.
void DrawSights(Screen& screen, const Navigator& navigator, const BestFix& best, SecondFix second) {
  TextAt(screen, kSightsHeadingRow, 4, "SN   Body Nr");
  TextAt(screen, kSightsHeadingRow, kInterceptPoint - 1, "Int");
  TextAt(screen, kSightsHeadingRow, kAzimuthPoint - 1, "Az");
  TextAt(screen, kSightsHeadingRow, kAllPoint - 4, "Residual");
  const std::vector<double>* others = SecondResiduals(best, second);
  if (others != nullptr) TextAt(screen, kSightsHeadingRow, kSecondPoint - 4, "Residual");
  const bool revealed = !best.smallestRevealedErrorNm.empty();
  if (revealed) TextAt(screen, kSightsHeadingRow, kRevealedPoint - 6, "Can hide");
  std::size_t other = 0;
  for (std::size_t i = 0; i < best.sightNumbers.size(); ++i) {
    const int sight = best.sightNumbers[i];
    const SightRecord& record = navigator.sights.slots[sight];
    const int row = kSightsHeadingRow + 1 + static_cast<int>(i);
    screen.locate(row, 5);
    WritePicture(screen, "#", {sight});
    screen.locate(row, 11);
    WritePicture(screen, "###", {record.bodyNumber});
    PutDirected(screen, row, kInterceptPoint, record.interceptNm,
                DirectionLetter(record.interceptNm));
    PutNumber(screen, row, kAzimuthPoint, "###.#", record.azimuthDegrees);
    const double residual = best.all.fit.residualsNm[i];
    PutDirected(screen, row, kAllPoint, residual, ResidualLetter(residual));
    if (sight == best.suspect) TextAt(screen, row, kAllPoint + 6, "<- suspect");
    if (revealed) PutNumber(screen, row, kRevealedPoint, "####.#", best.smallestRevealedErrorNm[i]);
    if (others == nullptr) continue;
    // The fix without the suspect has no residual of its own for it: its
    // line's distance from that fix.
    double fromSecond = 0;
    if (second == SecondFix::kWithoutSuspect && sight == best.suspect) {
      fromSecond = best.suspectResidualFromOthersNm;
    } else {
      fromSecond = (*others)[other++];
    }
    PutDirected(screen, row, kSecondPoint, fromSecond, ResidualLetter(fromSecond));
  }
}

// The page of the notes shown, bottom-aligned above the keys; a blank row
// stays under the table where there is room.
void DrawNotes(Screen& screen, const std::vector<std::string>& page) {
  int row = kLastNoteRow - static_cast<int>(page.size()) + 1;
  for (const std::string& text : page) TextAt(screen, row++, kLabelColumn, text);
}

// The rows the notes have under the table of n sights.
int NoteRows(std::size_t sights) {
  return kLastNoteRow - (kSightsHeadingRow + static_cast<int>(sights));
}

void DrawBestFix(const Navigator& navigator, const BestFix& best, SecondFix second,
                 const std::vector<std::string>& notes, const std::string& model) {
  Screen& screen = navigator.screen;
  screen.clear();
  TextAt(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
  if (best.acute) {
    TextAt(screen, kCautionRow, 8,
           "The LOPs cross at less than 20 degrees: use this fix with caution!");
  }
  const std::string all = "All " + std::to_string(best.sightNumbers.size()) + " sights";
  TextAt(screen, kHeadingRow, 28, all);
  DrawLabels(screen, best, second, model);
  DrawFixColumn(screen, best.all, 0);
  DrawSecondFix(screen, best, second);
  DrawSights(screen, navigator, best, second);
  DrawNotes(screen, notes);
  TextAt(screen, kSheetKeyRow, kLabelColumn,
         "Press <P> for the plotting sheet with the best fix, <K> for a known position.");
  TextAt(screen, kQuestionRow, 20, "Return to the table?       (y/n): ");
}

// A fix on the sheet: its point and, where it has one, its ellipse.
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
  TextAt(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
  TextAt(screen, kLatitudeRow, kLabelColumn, FixReachProblem(best.reach, best.sightBeyondReach));
  screen.endLine();
  return AskReturnToTable(navigator);
}

FixOutcome RefuseNearParallelLines(Navigator& navigator) {
  Screen& screen = navigator.screen;
  screen.clear();
  TextAt(screen, kTitleRow, 29, "BEST FIX FROM ALL SIGHTS");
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
  if (overlay.hasOthers) {
    overlay.others = MarkOf(best.withoutSuspect.fit);
    overlay.suspect = best.suspect;
  }
  overlay.hasCommonError = best.hasCommonError;
  if (overlay.hasCommonError) overlay.commonError = MarkOf(best.commonErrorFix.fit);
  return overlay;
}

FixOutcome RunBestFix(Navigator& navigator, const SheetShower& showSheet) {
  // Each line of the sigma of its kind of sight where the sight log has
  // learned it.
  const SeriesLineSigmas sigmas = LearnedLineSigmas(navigator);
  const BestFix best = ComputeBestFix(navigator.sights, sigmas.sigmaNm);
  if (navigator.sights.previousSightNumber == 0 || best.sightNumbers.size() < 2) {
    SayNoOtherSights(navigator);
    return FixOutcome::kMainMenu;
  }
  if (best.reach != FixReach::kHolds) return RefuseBeyondReach(navigator, best);
  if (best.all.fit.nearParallel) return RefuseNearParallelLines(navigator);
  const std::string model = SigmaModelLine(sigmas);
  FixOnScreen shown = ShowFix(navigator, FixMethod::kBestFix, best.sightNumbers, best.all.position);
  bool commonErrorAsked = false;
  std::size_t page = 0;
  for (;;) {
    const SecondFix second = SecondFixShown(best, commonErrorAsked);
    const std::vector<std::vector<std::string>> pages =
        BestFixNotePages(best, second, NoteRows(best.sightNumbers.size()));
    DrawBestFix(navigator, best, second, pages[page], model);
    // Every other key is ignored, the screen as it stands.
    for (bool redraw = false; !redraw;) {
      const std::string key = WaitForAnyKey(navigator.platform);
      redraw = true;
      if (key == "y") return FixOutcome::kTable;
      if (key == "n") return FixOutcome::kMainMenu;
      if ((key == "c" || key == "C") && CanSwitchSecondFix(best)) {
        commonErrorAsked = !commonErrorAsked;
        page = 0;
      } else if (key == keys::kPageDown && pages.size() > 1) {
        page = (page + 1) % pages.size();
      } else if (key == keys::kPageUp && pages.size() > 1) {
        page = (page + pages.size() - 1) % pages.size();
      } else if (key == "k" || key == "K") {
        RunKnownPosition(navigator, shown);
      } else if (key == "p" || key == "P") {
        navigator.screen.clear();
        const SheetOverlay overlay = OverlayOf(best);
        const SheetFix fix{"Best fix", best.all.position};
        showSheet(navigator.platform, navigator.sights.slots, navigator.sights.sightNumber,
                  &overlay, &fix);
      } else {
        redraw = false;
      }
    }
  }
}

FixOutcome RunBestFix(Navigator& navigator) {
  return RunBestFix(navigator,
                    [](Platform& platform, std::span<const SightRecord> slots,
                       std::int16_t sightNumber, const SheetOverlay* overlay, const SheetFix* fix) {
                      ShowPlottingSheet(platform, slots, sightNumber, overlay, fix);
                    });
}

}  // namespace sextavo
