#pragma once

#include <string>

#include "sights/Navigator.h"

namespace sextavo {

// The largest sextant reading taken, degrees: the zenith. A reading at or
// below it whose semidiameter and parallax carry the observed altitude a few
// minutes past 90 (a limb of the Sun or Moon at the zenith) is kept: its line
// of position is the tangent of its small circle beyond the body's
// geographical position, as the circle itself lies.
inline constexpr double kLargestSextantReadingDegrees = 90;

// The sextant reading and the conditions of the observation (ConditionsStep),
// as the activity's sextantReading says: at transit, " at transit" stands
// behind the prompt and the Sun's limb is asked by key; an activity without
// a reading is asked nothing. A reading SextantReadingProblem refuses is
// answered with its line and asked again.
void SextantStep(Navigator& navigator);

// The line that refuses a sextant reading (degrees) of 0, below 0 or above
// kLargestSextantReadingDegrees; "" for a reading that is taken.
std::string SextantReadingProblem(double degrees);

// The conditions of the observation, for readings whose lowest is given
// (degrees): a caution below 5 degrees, the temperature and pressure at 15
// degrees or below, and the height of eye (a negative one is refused and
// asked again), whose prompt offers the height typed last in this run of
// the program, 8 ft before any, and Enter takes it.
void ConditionsStep(Navigator& navigator, double lowestReading);

// "Height of eye 9.84 ft ?........: ": the height offered, in feet as typed,
// the dots closing where the other prompts' colons stand.
std::string HeightOfEyePrompt(float offeredFeet);

// The observed altitude of the current body into work.observedAltitudeDegrees.
// An activity of the series takes the body of the current sight; the others
// keep the one their caller set; an activity without a sextant reading
// corrects nothing.
void AltitudeCorrectionsStep(Navigator& navigator);

// The Greenwich hour angle of Aries for the sight's date and time.
void GhaAriesStep(Navigator& navigator);

// Computed altitude and azimuth of the current body (or of the typed almanac
// data of an activity whose almanac is typed) from the sight's DR position:
// the current slot's for an activity of the series, the typed one for the
// others; the current slot gets intercept (computed minus observed, nautical
// miles) and azimuth. The noon sights work their lines themselves.
void ComputedAltitudeStep(Navigator& navigator);

// The intercept and azimuth lines of the current sight, then three empty lines.
void ResultLines(Navigator& navigator);

// Whether a sight's intercept and azimuth are both finite numbers.
bool IsReduced(const SightRecord& sight);

// True for a current sight that reduced to a finite intercept and azimuth
// (nothing is written). Otherwise one line says it cannot be reduced, its
// slot is emptied in memory (it is neither stored nor shown in the table; the
// file keeps the stored series), "Press return for menu" is asked and false
// is returned: the main menu follows.
bool CheckSightReduced(Navigator& navigator);

}  // namespace sextavo
