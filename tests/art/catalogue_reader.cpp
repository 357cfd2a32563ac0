#include "catalogue_reader.h"

#include <fstream>
#include <regex>
#include <sstream>

std::string AssetPath(const std::string& file) { return std::string(ZERATHON_ROOT) + "/assets/" + file; }

std::vector<CataloguedPicture> ReadCatalogue() {
  std::ifstream in(std::string(ZERATHON_ROOT) + "/assets/picture_catalog.cpp");
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // Entry{"name", "file", F::Format, width, height}
  const std::regex entry(R"re(Entry\{"([^"]+)",\s*"([^"]+)",\s*F::(\w+),\s*(\d+),\s*(\d+)\})re");
  std::vector<CataloguedPicture> out;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.push_back({m[1], m[2], m[3], std::stoi(m[4]), std::stoi(m[5])});
  }
  return out;
}
