// Every element reference the game's headers and sources write as a constant, such
// as `inline constexpr ElementRef Text1{Form14, "Text1"};`, names an element of its
// screen's layout. The compiler checks that code uses the constants; this walk checks
// the constants themselves, so a reference to the wrong screen or to an element the
// layout does not have fails here, naming the file and line that wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "framework/screen_catalog.h"

namespace zerathon {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSourceDir = ZERATHON_SOURCE_DIR;
constexpr const char* kGameFolders[] = {"app", "campaign", "comms", "economy", "frontend"};

struct WrittenRef {
  std::string place;  // folder/file:line
  int screen;
  std::string element;
};

std::vector<WrittenRef> WrittenRefs(const std::string& folder) {
  static const std::regex kRef(R"re(ElementRef\s+\w+\s*\{\s*Form(\d+)\s*,\s*"([^"]*)"\s*\})re");
  std::vector<WrittenRef> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(kSourceDir) / folder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      for (std::sregex_iterator m(line.begin(), line.end(), kRef), end; m != end; ++m) {
        const std::string place = fs::relative(entry.path(), kSourceDir).string() + ":" + std::to_string(number);
        found.push_back({place, std::stoi((*m)[1]), (*m)[2]});
      }
    }
  }
  return found;
}

TEST(ExportedRefs, EveryWrittenReferenceNamesAnElementOfItsScreen) {
  const ScreenCatalog catalog = BuildGameCatalog();
  std::vector<std::string> problems;
  for (const char* folder : kGameFolders) {
    const std::vector<WrittenRef> refs = WrittenRefs(folder);
    if (std::string(folder) != "app") {
      EXPECT_FALSE(refs.empty()) << folder << " writes no references: is the walk broken?";
    }
    for (const WrittenRef& ref : refs) {
      const ScreenLayout* layout = catalog.Find(ScreenId{ref.screen});
      if (layout == nullptr) {
        problems.push_back(ref.place + ": Form" + std::to_string(ref.screen) + " is no screen of the game");
        continue;
      }
      bool named = false;
      for (const ElementDef& e : layout->elements) named = named || e.name == ref.element;
      if (!named) {
        problems.push_back(ref.place + ": Form" + std::to_string(ref.screen) + " has no element " + ref.element);
      }
    }
  }
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
}  // namespace zerathon
