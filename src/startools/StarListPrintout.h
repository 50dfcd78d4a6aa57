#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Printer.h"
#include "startools/Printout.h"
#include "startools/StarList.h"
#include "starup/Almanac.h"

namespace sextavo {

// The printed list, line by line: the title, the date, time and DR lines, the
// note, the rule, the column heads and the rows of bodies 1 to 195 (stars and
// planets), with a form feed before 48, 103 and 157 and one after 195.
std::vector<PrintedLine> StarListPrintout(const StarList& list, const BodyTable& table);

// How the print service lists the printout.
inline constexpr PrintJobName kStarListJobName = {"Sextavo star location list", "starlist.txt"};

// Sends the printout to the printer as one printout. Returns 0, or the failure
// code of the first operation that failed (printer_code); a printout that
// opened is then let go (closed). No printer at all fails as one that cannot
// be reached. Once the printout is open, sending is told the printer's name
// (Printer::destination) before the printout goes to it and is followed.
int PrintStarList(Printer* printer, const StarList& list, const BodyTable& table,
                  const PrinterNamed& sending = {});

// The row of body n as the screen's pages and the paper show it: number,
// catalogue number, name, altitude and azimuth (blank for a body without a
// place).
std::string StarListRow(const StarList& list, const BodyTable& table, int body);

}  // namespace sextavo
