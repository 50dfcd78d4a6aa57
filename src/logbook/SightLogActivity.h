#pragma once

#include <string_view>

#include "sights/Navigator.h"

namespace sextavo {

// Main-menu activity "(L) Sight Log": the sights of the log newest first,
// paged with PgUp and PgDn ("X" back to the main menu); "O" the
// navigator's own error by kind of sight and altitude band, "V" the errors
// drawn against their altitudes on the sheet's canvas, "E" the log
// exported as sightlog-YYYYMMDD.csv and fixes-YYYYMMDD.gpx (their names
// shown; creator names the program in the GPX). A damaged log is moved
// aside, as storing a sight does, and said so.
void RunSightLog(Navigator& navigator, std::string_view creator);

}  // namespace sextavo
