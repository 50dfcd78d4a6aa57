#pragma once

#include <span>

#include "ActivityTable.h"
#include "platform/Platform.h"

namespace sextavo {

// Runs the program from start-up to "X" at the main menu.
void RunProgram(Platform& platform);

// The main menu of the given activities and their dispatch, from start-up
// (which removes the temporary files that killed writes of the register, the
// star cache, the pictures (sheet, run, sky and errors), the almanac pages'
// files and the sight log's export left in the working directory) to "X" or
// an activity that ends the program; RunProgram runs the program's own.
void RunMainMenu(Platform& platform, std::span<const ActivityEntry> activities);

}  // namespace sextavo
