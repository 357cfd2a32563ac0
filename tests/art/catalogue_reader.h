#pragma once
// The game's picture table (assets/picture_table.h), the contract the art must meet, as the art tests read it.
#include <ostream>
#include <string>
#include <vector>

struct CataloguedPicture {
  std::string name;
  std::string file;
  std::string format;  // "Jpeg", "Bmp" or "Ico"
  int width = 0;
  int height = 0;
};

// Entries in the table's order.
std::vector<CataloguedPicture> ReadCatalogue();

// Path of a file under the repository's assets/ folder.
std::string AssetPath(const std::string& file);

// Names the picture in test output.
inline void PrintTo(const CataloguedPicture& p, std::ostream* os) { *os << p.name; }
