#include <map>
#include <string>
#include <vector>

#include "pages/AlmanacPages.h"
#include "pages/PageText.h"
#include "shell/Console.h"

namespace sextavo {

namespace {

// Rows 2 to 24 show the text; row 1 says where it is, row 25 the keys.
constexpr int kFirstTextRow = 2;
constexpr int kTextRows = 23;
constexpr int kHelpRow = 25;

// The days of the request as printed pages, computed when first shown.
class DayPagesCache {
 public:
  DayPagesCache(const PagesRequest& request, PageAlmanac& almanac)
      : request_(request), almanac_(almanac) {}

  const std::vector<PrintedPage>& pages(int day) {
    auto found = pages_.find(day);
    if (found != pages_.end()) return found->second;
    return pages_[day] = DayPages(ComputePageDay(DaysAfter(request_.first, day), almanac_));
  }

 private:
  const PagesRequest& request_;
  PageAlmanac& almanac_;
  std::map<int, std::vector<PrintedPage>> pages_;
};

// Where the screen stands: a day, a printed page of it, a screenful of that.
struct Place {
  int day = 0;
  int page = 0;
  int part = 0;
};

int PartsOf(const PrintedPage& page) {
  return static_cast<int>((page.size() + kTextRows - 1) / kTextRows);
}

void Show(Screen& screen, DayPagesCache& cache, const PagesRequest& request, const Place& place) {
  const std::vector<PrintedPage>& pages = cache.pages(place.day);
  const PrintedPage& page = pages[static_cast<std::size_t>(place.page)];
  screen.resetViewport();
  screen.clear();
  screen.locate(1, 1);
  screen.write(kPagesHeading);
  screen.locate(1, 20);
  screen.write("Day " + std::to_string(place.day + 1) + " of " + std::to_string(request.days) +
               "   page " + std::to_string(place.page + 1) + " of " + std::to_string(pages.size()) +
               ", screen " + std::to_string(place.part + 1) + " of " +
               std::to_string(PartsOf(page)));
  for (int row = 0; row < kTextRows; ++row) {
    const std::size_t line = static_cast<std::size_t>(place.part * kTextRows + row);
    if (line >= page.size()) break;
    screen.locate(kFirstTextRow + row, 1);
    screen.write(page[line]);
  }
  screen.locate(kHelpRow, 1);
  screen.write(kViewerHelp);
}

}  // namespace

void ShowPagesOnScreen(Platform& platform, const PagesRequest& request, PageAlmanac& almanac) {
  DayPagesCache cache(request, almanac);
  Place place;
  Show(platform.screen, cache, request, place);
  for (;;) {
    const std::string key = WaitForAnyKey(platform);
    const int pages = static_cast<int>(cache.pages(place.day).size());
    const int parts = PartsOf(cache.pages(place.day)[static_cast<std::size_t>(place.page)]);
    Place next = place;
    if (key == keys::kPageDown) {
      if (place.part + 1 < parts) {
        ++next.part;
      } else if (place.page + 1 < pages) {
        next = {place.day, place.page + 1, 0};
      } else if (place.day + 1 < request.days) {
        next = {place.day + 1, 0, 0};
      }
    } else if (key == keys::kPageUp) {
      if (place.part > 0) {
        --next.part;
      } else if (place.page > 0 || place.day > 0) {
        next.day = place.page > 0 ? place.day : place.day - 1;
        const std::vector<PrintedPage>& days = cache.pages(next.day);
        next.page = place.page > 0 ? place.page - 1 : static_cast<int>(days.size()) - 1;
        next.part = PartsOf(days[static_cast<std::size_t>(next.page)]) - 1;
      }
    } else if ((key == "n" || key == "N") && place.day + 1 < request.days) {
      next = {place.day + 1, 0, 0};
    } else if ((key == "b" || key == "B") && place.day > 0) {
      next = {place.day - 1, 0, 0};
    } else if (key == "x" || key == "X") {
      return;
    }
    if (next.day != place.day || next.page != place.page || next.part != place.part) {
      place = next;
      Show(platform.screen, cache, request, place);
    }
  }
}

}  // namespace sextavo
