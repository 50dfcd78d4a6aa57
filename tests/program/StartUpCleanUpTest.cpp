// The start-up's clean-up of what killed writes left, run as a navigator
// runs the program: every kind of file the program writes atomically leaves
// a temporary name when its writer is killed; the next start removes each
// such temporary and nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "ProgramOnPty.h"
#include "ScriptedConsole.h"
#include "TestFiles.h"

namespace sextavo {
namespace {

using testing::FileText;
using testing::ProgramOnPty;

std::set<std::string> Names(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The file of each kind as its writer names it, and the temporary a killed
// write of it leaves (its name, ".tmp-" and six characters, unlocked).
struct Kind {
  const char* file;
  const char* temporary;
};
constexpr Kind kKinds[] = {
    {"Sightfil.e", "Sightfil.e.tmp-a1B2c3"},                                  // register
    {"Star.fle", "Star.fle.tmp-ZZZZZZ"},                                      // star cache
    {"sheet-20261223-183012.png", "sheet-20261223-183012.png.tmp-000000"},    // sheet
    {"run-20240307-160005.png", "run-20240307-160005.png.tmp-Qw3rTy"},        // run drawn
    {"sky-20261225-170000.png", "sky-20261225-170000.png.tmp-x9y8z7"},        // sky view
    {"almanac-20310301-030.txt", "almanac-20310301-030.txt.tmp-AbCdEf"},      // pages' text
    {"almanac-20310301-030.csv", "almanac-20310301-030.csv.tmp-123456"},      // pages' CSV
    {"errors-20270104-120000.png", "errors-20270104-120000.png.tmp-eRr0rs"},  // errors drawn
    {"sightlog-20270104.csv", "sightlog-20270104.csv.tmp-L0gCsv"},            // log's export
    {"fixes-20270104.gpx", "fixes-20270104.gpx.tmp-F1xGpx"},                  // its fixes
};

// Started and ended at once, the program has removed the temporary of every
// kind and kept every other file: the files themselves and one of another
// name.
TEST(StartUpCleanUp, RemovesTheTemporaryOfEveryKindAndKeepsEveryOtherFile) {
  testing::ScratchDirectory folder;
  std::set<std::string> kept = {"notes.tmp-abcdef"};
  for (const Kind& kind : kKinds) {
    testing::WriteFile(folder.path() / kind.temporary, "half a file");
    testing::WriteFile(folder.path() / kind.file, "a whole file");
    kept.insert(kind.file);
  }
  testing::WriteFile(folder.path() / "notes.tmp-abcdef", "kept");
  {
    ProgramOnPty program(folder.path());
    ASSERT_TRUE(program.waitFor("Your Choice:"));
    program.type("x");
    const int status = program.waitForEnd();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(Names(folder.path()), kept);
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(FileText(folder.path() / kind.file), "a whole file") << kind.file;
  }
}

}  // namespace
}  // namespace sextavo
