/*
 * Turns keys into page turns, printing or an ending; the current page number is held here, and
 * otherKey alone among the callbacks can change it.
 */
#include "shell/Pager.h"

#include "shell/Console.h"

namespace sextavo {

PagerEnd RunPager(Platform& platform, const Pager& pager, int page) {
  for (;;) {
    const std::string key = WaitForAnyKey(platform);
    if (pager.eachKey) pager.eachKey(key);
    std::optional<PagerEnd> end;
    // Compared after the key is handled, so a page turned by any branch is redrawn once and an
    // unchanged one is left alone.
    const int shown = page;
    if (key == keys::kPageUp) {
      if (page > 0) --page;
    } else if (key == keys::kPageDown) {
      if (pager.hasPage(page + 1)) ++page;
    } else if (key == "p" || key == "P") {
      if (pager.print) end = pager.print(page);
    } else if (key == "x" || key == "X") {
      return PagerEnd::kExit;
    } else if (pager.otherKey) {
      end = pager.otherKey(key, page);
    }
    if (end) return *end;
    if (page != shown) pager.showPage(page);
  }
}

}  // namespace sextavo
