#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/FuzzChecks.h"
#include "TestFiles.h"

namespace sextavo {
namespace {

namespace fs = std::filesystem;

// Every input kept from the fuzz targets (seeds and any that once broke a
// reader) is read again here, in the ordinary and the sanitizer builds.
void ReplayCorpus(const std::string& folder, std::string (*check)(std::string_view)) {
  fs::path corpus = fs::path(__FILE__).parent_path() / "fuzz-corpus" / folder;
  int replayed = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    EXPECT_EQ(check(testing::FileText(entry.path())), "") << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << corpus;
}

TEST(RegisterReadersFuzzCorpus, NumberTextInputsReadSoundly) {
  ReplayCorpus("number-text", fuzz::CheckNumberText);
}

TEST(RegisterReadersFuzzCorpus, RegisterFileInputsReadSoundly) {
  ReplayCorpus("register-file", fuzz::CheckRegisterFileText);
}

TEST(RegisterReadersFuzzCorpus, PlanetFileInputsReadSoundly) {
  ReplayCorpus("planet-file", fuzz::CheckPlanetFileText);
}

TEST(RegisterReadersFuzzCorpus, LineEntryInputsReadSoundly) {
  ReplayCorpus("line-entry", fuzz::CheckLineEntryText);
}

}  // namespace
}  // namespace sextavo
