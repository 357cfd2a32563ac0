// Every screen of the game against the kept dump in tests/golden/screens.txt: every
// box, font, colour, caption (misspellings and runs of blanks included), picture and
// which elements take clicks. When a layout is meant to change, `make golden` writes
// the dump anew and the change is reviewed in the diff.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "framework/layout_dump.h"

namespace zerathon {
namespace {

constexpr const char* kGoldenFile = ZERATHON_SOURCE_DIR "/tests/golden/screens.txt";

std::vector<std::string> Lines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The screen or element a dump line describes: its first field.
std::string KeyOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// The difference by screen and element, so a changed caption shows as one pair of
// lines and not as a shifted file.
std::string Difference(const std::vector<std::string>& kept, const std::vector<std::string>& now) {
  std::map<std::string, std::string> kept_by_key;
  std::map<std::string, std::string> now_by_key;
  for (const std::string& line : kept) kept_by_key[KeyOf(line)] = line;
  for (const std::string& line : now) now_by_key[KeyOf(line)] = line;
  std::ostringstream out;
  for (const std::string& line : kept) {
    const auto found = now_by_key.find(KeyOf(line));
    if (found == now_by_key.end()) {
      out << "  gone:  " << line << '\n';
    } else if (found->second != line) {
      out << "  kept:  " << line << "\n  now:   " << found->second << '\n';
    }
  }
  for (const std::string& line : now) {
    if (!kept_by_key.contains(KeyOf(line))) out << "  new:   " << line << '\n';
  }
  if (out.str().empty()) {
    for (std::size_t i = 0; i < kept.size() && i < now.size(); ++i) {
      if (kept[i] != now[i]) {
        out << "  line " << i + 1 << " moved: kept " << kept[i] << "\n               now  " << now[i] << '\n';
        break;
      }
    }
  }
  return out.str();
}

TEST(GoldenLayout, EveryScreenMatchesTheKeptDump) {
  std::ifstream file(kGoldenFile, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << kGoldenFile << "; `make golden` writes it";
  const std::vector<std::string> kept = Lines(file);

  std::stringstream dump;
  DumpLayouts(BuildGameCatalog(), dump);
  const std::vector<std::string> now = Lines(dump);

  EXPECT_TRUE(kept == now) << "The screens differ from " << kGoldenFile << ":\n"
                           << Difference(kept, now)
                           << "If the change is meant, run `make golden` and review the diff.";
}

}  // namespace
}  // namespace zerathon
