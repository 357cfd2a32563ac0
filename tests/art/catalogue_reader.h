#pragma once
// Reads the game's picture catalogue (assets/picture_catalog.cpp), the contract the art must meet.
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

// Entries in catalogue order; empty if the catalogue cannot be read.
std::vector<CataloguedPicture> ReadCatalogue();

// Path of a file under the repository's assets/ folder.
std::string AssetPath(const std::string& file);

// Names the picture in test output.
inline void PrintTo(const CataloguedPicture& p, std::ostream* os) { *os << p.name; }
