// The art generator writes exactly the catalogued files and the desktop's icons, the
// same bytes on every run, and the committed art is what the current generator makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue_reader.h"
#include "desktop_icons.h"
#include "file_bytes.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator into a fresh folder and returns the folder.
fs::path Generate(const std::string& tag) {
  const fs::path dir = fs::temp_directory_path() / ("zerathon_art_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string command = std::string("'") + ARTGEN_PATH + "' '" + dir.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

// Every file below dir, by its path relative to dir.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.insert(fs::relative(e.path(), dir).string());
  return out;
}

// The generator's output from two runs: made once for all these tests by the test
// fixture that ZERATHON_ART_OUTPUT names (see CMakeLists.txt), or here when the tests
// run on their own.
class ArtGenerator : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (const char* shared = std::getenv("ZERATHON_ART_OUTPUT"); shared != nullptr && *shared != '\0') {
      first_ = new fs::path(fs::path(shared) / "first");
      second_ = new fs::path(fs::path(shared) / "second");
      owned_ = false;
      return;
    }
    first_ = new fs::path(Generate("first"));
    second_ = new fs::path(Generate("second"));
    owned_ = true;
  }
  static void TearDownTestSuite() {
    if (owned_) {
      fs::remove_all(*first_);
      fs::remove_all(*second_);
    }
    delete first_;
    delete second_;
  }
  static bool owned_;
  static fs::path* first_;
  static fs::path* second_;
};

fs::path* ArtGenerator::first_ = nullptr;
fs::path* ArtGenerator::second_ = nullptr;
bool ArtGenerator::owned_ = false;

TEST_F(ArtGenerator, WritesExactlyTheCataloguedFiles) {
  std::set<std::string> catalogued;
  for (const CataloguedPicture& p : ReadCatalogue()) catalogued.insert(p.file);
  for (const int size : artgen::DesktopIconSizes()) catalogued.insert(artgen::DesktopIconFile(size));
  EXPECT_EQ(FilesIn(*first_), catalogued);
}

TEST_F(ArtGenerator, WritesTheSameBytesOnEveryRun) {
  for (const std::string& file : FilesIn(*first_)) {
    EXPECT_TRUE(ReadBytes((*first_ / file).string()) == ReadBytes((*second_ / file).string())) << file;
  }
}

TEST_F(ArtGenerator, MatchesTheCommittedArt) {
  for (const CataloguedPicture& p : ReadCatalogue()) {
    EXPECT_TRUE(ReadBytes((*first_ / p.file).string()) == ReadBytes(AssetPath(p.file)))
        << p.file << " differs from the generator's output: regenerate with artgen assets";
  }
  for (const int size : artgen::DesktopIconSizes()) {
    const std::string file = artgen::DesktopIconFile(size);
    EXPECT_TRUE(ReadBytes((*first_ / file).string()) == ReadBytes(AssetPath(file)))
        << file << " differs from the generator's output: regenerate with artgen assets";
  }
}

}  // namespace
