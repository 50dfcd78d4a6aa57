// The one pager of the paged screens: the pages it turns to and shows, the
// keys it hands on and how it ends.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScriptedConsole.h"
#include "shell/Pager.h"

namespace sextavo {
namespace {

using testing::ScriptedConsole;

// Three pages, and what the pager asked of them.
struct ThreePages {
  ThreePages() {
    pager.hasPage = [](int page) { return page < 3; };
    pager.showPage = [this](int page) { events.push_back("show " + std::to_string(page)); };
  }
  PagerEnd run(ScriptedConsole& c) {
    PagerEnd end = PagerEnd::kRestart;
    EXPECT_TRUE(c.run([&](Platform& p) { end = RunPager(p, pager); })) << "the pager ended";
    return end;
  }
  Pager pager;
  std::vector<std::string> events;
};

// PgUp on the first page and PgDn on the last show nothing; a page is shown
// only when the pager turns to another; X and x end it.
TEST(Pager, TurnsWithinItsPagesAndShowsOnlyAnotherPage) {
  for (const char* exit : {"x", "X"}) {
    ScriptedConsole c;
    ThreePages pages;
    c.keyboard.key(keys::kPageUp).key(keys::kPageDown).key(keys::kPageDown);
    c.keyboard.key(keys::kPageDown).key(keys::kPageUp).key("q").key("p").key(exit);
    EXPECT_EQ(pages.run(c), PagerEnd::kExit);
    EXPECT_EQ(pages.events, (std::vector<std::string>{"show 1", "show 2", "show 1"})) << exit;
  }
}

// P prints the page shown, other keys go to their handler, which may turn
// the page; every key is told first; an action may end the pager.
TEST(Pager, HandsPrintAndOtherKeysOnWithThePageShown) {
  ScriptedConsole c;
  ThreePages pages;
  std::vector<std::string>& events = pages.events;
  pages.pager.eachKey = [&](const std::string& key) { events.push_back("key " + key); };
  pages.pager.print = [&](int page) -> std::optional<PagerEnd> {
    events.push_back("print " + std::to_string(page));
    return page == 2 ? std::optional(PagerEnd::kEndProgram) : std::nullopt;
  };
  pages.pager.otherKey = [&](const std::string& key, int& page) -> std::optional<PagerEnd> {
    events.push_back("other " + key + " " + std::to_string(page));
    if (key == "n") page = 2;
    return std::nullopt;
  };
  c.keyboard.key(keys::kPageDown).key("P").key("v").key("n").key("p").key("x");
  EXPECT_EQ(pages.run(c), PagerEnd::kEndProgram);
  EXPECT_EQ(events, (std::vector<std::string>{"key " + keys::kPageDown, "show 1", "key P",
                                              "print 1", "key v", "other v 1", "key n", "other n 1",
                                              "show 2", "key p", "print 2"}));
  EXPECT_EQ(c.keyboard.pollKey(), "x") << "the pager ended at the printout";
}

// Without a printout or other keys they are passed over.
TEST(Pager, WithoutActionsPAndOtherKeysArePassedOver) {
  ScriptedConsole c;
  ThreePages pages;
  c.keyboard.key("p").key("n").key(keys::kPageDown).key("X");
  EXPECT_EQ(pages.run(c), PagerEnd::kExit);
  EXPECT_EQ(pages.events, (std::vector<std::string>{"show 1"}));
}

}  // namespace
}  // namespace sextavo
