#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace sextavo {

// How a pager ended.
enum class PagerEnd {
  kExit,        // "X" or "x": back to what called it
  kRestart,     // an action asks its caller to start the paged screen again
  kEndProgram,  // an action ended the program (the printer's failure screen)
};

// One paged screen of the program: its pages, numbered from 0, are turned by
// PgUp and PgDn, "P" or "p" prints and "X" or "x" ends it. The star list,
// the twilight planner and the almanac pages are paged so.
struct Pager {
  // Whether there is a page `page` (0 and up): asked of the page after the
  // one shown before PgDn turns to it.
  std::function<bool(int page)> hasPage;
  // Shows `page` in place of the one shown; the rest of the screen stays.
  std::function<void(int page)> showPage;
  // "P" or "p" with `page` shown: prints, and gives nothing to go on paging
  // (the screen as the printout left it) or how the pager ends. Without it
  // the key is passed over.
  std::function<std::optional<PagerEnd>(int page)> print;
  // Any other key with `page` shown: may set `page` to turn to another
  // (which the pager then shows) and gives nothing to go on paging or how
  // the pager ends. Without it other keys are passed over.
  std::function<std::optional<PagerEnd>(const std::string& key, int& page)> otherKey;
  // Told of every key before the pager acts on it (a help row that told of
  // a printout until the next key).
  std::function<void(const std::string& key)> eachKey;
};

// Polls keys for the pager, `page` being shown, until "X" or "x" or an
// action ends it. PgUp on the first page and PgDn on the last do nothing;
// a page is shown only when the pager turns to another.
PagerEnd RunPager(Platform& platform, const Pager& pager, int page = 0);

}  // namespace sextavo
