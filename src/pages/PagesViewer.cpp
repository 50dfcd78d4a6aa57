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

// One screenful of a printed page: from its line `first`, under the heads
// of the table it continues (none where it starts a table or stands
// outside one).
struct PageScreen {
  std::size_t first = 0;
  const PageTable* continued = nullptr;
};

// The table whose body (the lines after its heads, to its last) holds the
// line; none.
const PageTable* TableHolding(const std::vector<PageTable>& tables, std::size_t line) {
  for (const PageTable& t : tables) {
    if (line >= t.firstHeading + t.headings && line <= t.lastLine) return &t;
  }
  return nullptr;
}

// The screenfuls of a page, each of kTextRows rows: a screen that begins
// within a table's body shows its heads again above the lines it goes on
// with.
std::vector<PageScreen> ScreensOf(const PrintedPage& page, const std::vector<PageTable>& tables) {
  std::vector<PageScreen> screens;
  for (std::size_t line = 0; line < page.size();) {
    const PageTable* continued = line > 0 ? TableHolding(tables, line) : nullptr;
    screens.push_back({line, continued});
    line += kTextRows - (continued != nullptr ? continued->headings : 0);
  }
  return screens;
}

// A day's pages and their screens; the screens point into text.tables,
// which the day keeps.
struct ShownDay {
  DayText text;
  std::vector<std::vector<PageScreen>> screens;
};

int PartsOf(const ShownDay& day, int page) {
  return static_cast<int>(day.screens[static_cast<std::size_t>(page)].size());
}

// The days of the request as printed pages, computed when first shown, and
// the screens they fill: each day's printed pages in order, each page's
// screenfuls in order, numbered on from 0 through all the days.
class DayScreens {
 public:
  DayScreens(const PagesRequest& request, PageAlmanac& almanac)
      : request_(request), almanac_(almanac) {}

  const ShownDay& day(int day) {
    auto found = days_.find(day);
    if (found != days_.end()) return found->second;
    // Made in its place, so that the screens point into the tables it keeps.
    ShownDay& shown = days_[day];
    shown.text = DayPagesWithTables(ComputePageDay(DaysAfter(request_.first, day), almanac_));
    for (std::size_t page = 0; page < shown.text.pages.size(); ++page) {
      shown.screens.push_back(ScreensOf(shown.text.pages[page], shown.text.tables[page]));
    }
    return shown;
  }

  // Where screen `screen` stands; nothing past the last day's last screen.
  // The days up to its own are computed.
  std::optional<Place> placeOf(int screen) {
    for (int d = 0; d < request_.days; ++d) {
      const ShownDay& shown = day(d);
      for (int page = 0; page < static_cast<int>(shown.text.pages.size()); ++page) {
        const int parts = PartsOf(shown, page);
        if (screen < parts) return Place{d, page, screen};
        screen -= parts;
      }
    }
    return std::nullopt;
  }

  // The number of the first screen of `day` (0 to request.days - 1).
  int firstScreenOf(int day) {
    int screen = 0;
    for (int before = 0; before < day; ++before) {
      for (const std::vector<PageScreen>& page : this->day(before).screens) {
        screen += static_cast<int>(page.size());
      }
    }
    return screen;
  }

 private:
  const PagesRequest& request_;
  PageAlmanac& almanac_;
  std::map<int, ShownDay> days_;
};

void Show(Screen& screen, DayScreens& screens, const PagesRequest& request, const Place& place) {
  const ShownDay& day = screens.day(place.day);
  const std::vector<PrintedPage>& pages = day.text.pages;
  const PrintedPage& page = pages[static_cast<std::size_t>(place.page)];
  const PageScreen& shown =
      day.screens[static_cast<std::size_t>(place.page)][static_cast<std::size_t>(place.part)];
  screen.resetViewport();
  screen.clear();
  screen.locate(1, 1);
  screen.write(kPagesHeading);
  screen.locate(1, 20);
  screen.write("Day " + std::to_string(place.day + 1) + " of " + std::to_string(request.days) +
               "   page " + std::to_string(place.page + 1) + " of " + std::to_string(pages.size()) +
               ", screen " + std::to_string(place.part + 1) + " of " +
               std::to_string(PartsOf(day, place.page)));
  int row = kFirstTextRow;
  if (shown.continued != nullptr) {
    for (std::size_t k = 0; k < shown.continued->headings; ++k) {
      screen.locate(row++, 1);
      screen.write(page[shown.continued->firstHeading + k]);
    }
  }
  for (std::size_t line = shown.first; line < page.size() && row < kFirstTextRow + kTextRows;
       ++line) {
    screen.locate(row++, 1);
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
