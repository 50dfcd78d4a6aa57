#pragma once

#include <ostream>

#include "pages/PagesJob.h"
#include "platform/FileLocations.h"

namespace sextavo {

// "sextavo --pages YYYY-MM-DD [DAYS] [--csv]": writes the pages of the days
// (PageText.h), or with csv their numbers (PageCsv.h, one header line
// first), to out and nothing else; no file is written or left behind.
// Planet files are looked up as the program looks them up (files). The
// request's date is one of the calendar (the command line refuses others);
// one outside 1800 to 2199 or a run that would end after 31 December 2199
// gives one line on err and 2; a write to out
// that fails gives one line on err and 1; otherwise 0. With progress, the
// days done ("Day 3 of 30") are written over one another on err as the
// work goes, and wiped at the end.
int WritePagesCommand(const PagesRequest& request, bool csv, const FileLocations& files,
                      std::ostream& out, std::ostream& err, bool progress);

}  // namespace sextavo
