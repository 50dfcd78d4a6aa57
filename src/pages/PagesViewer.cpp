#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pages/AlmanacPages.h"
#include "pages/PageText.h"
#include "shell/Console.h"
#include "shell/Pager.h"

namespace sextavo {

namespace {

// Rows 2 to 24 show the text; row 1 says where it is, row 25 the keys.
constexpr int kFirstTextRow = 2;
constexpr int kTextRows = 23;
constexpr int kHelpRow = 25;

// Where the screen stands: a day, a printed page of it, a screenful of that.
struct Place {
  int day = 0;
  int page = 0;
  int part = 0;
};

int PartsOf(const PrintedPage& page) {
  return static_cast<int>((page.size() + kTextRows - 1) / kTextRows);
}

// The days of the request as printed pages, computed when first shown, and
// the screens they fill: each day's printed pages in order, each page's
// screenfuls in order, numbered on from 0 through all the days.
class DayScreens {
 public:
  DayScreens(const PagesRequest& request, PageAlmanac& almanac)
      : request_(request), almanac_(almanac) {}

  const std::vector<PrintedPage>& pages(int day) {
    auto found = pages_.find(day);
    if (found != pages_.end()) return found->second;
    return pages_[day] = DayPages(ComputePageDay(DaysAfter(request_.first, day), almanac_));
  }

  // Where screen `screen` stands; nothing past the last day's last screen.
  // The days up to its own are computed.
  std::optional<Place> placeOf(int screen) {
    for (int day = 0; day < request_.days; ++day) {
      const std::vector<PrintedPage>& days = pages(day);
      for (int page = 0; page < static_cast<int>(days.size()); ++page) {
        const int parts = PartsOf(days[static_cast<std::size_t>(page)]);
        if (screen < parts) return Place{day, page, screen};
        screen -= parts;
      }
    }
    return std::nullopt;
  }

  // The number of the first screen of `day` (0 to request.days - 1).
  int firstScreenOf(int day) {
    int screen = 0;
    for (int before = 0; before < day; ++before) {
      for (const PrintedPage& page : pages(before)) screen += PartsOf(page);
    }
    return screen;
  }

 private:
  const PagesRequest& request_;
  PageAlmanac& almanac_;
  std::map<int, std::vector<PrintedPage>> pages_;
};

void Show(Screen& screen, DayScreens& screens, const PagesRequest& request, const Place& place) {
  const std::vector<PrintedPage>& pages = screens.pages(place.day);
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
  DayScreens screens(request, almanac);
  Show(platform.screen, screens, request, *screens.placeOf(0));
  Pager pager;
  pager.hasPage = [&](int screen) { return screens.placeOf(screen).has_value(); };
  pager.showPage = [&](int screen) {
    Show(platform.screen, screens, request, *screens.placeOf(screen));
  };
  // N and B: the first screen of the next day and of the day before.
  pager.otherKey = [&](const std::string& key, int& screen) -> std::optional<PagerEnd> {
    const int day = screens.placeOf(screen)->day;
    if ((key == "n" || key == "N") && day + 1 < request.days) {
      screen = screens.firstScreenOf(day + 1);
    } else if ((key == "b" || key == "B") && day > 0) {
      screen = screens.firstScreenOf(day - 1);
    }
    return std::nullopt;
  };
  RunPager(platform, pager);
}

}  // namespace sextavo
