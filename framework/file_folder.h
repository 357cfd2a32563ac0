#pragma once
// Making the folder a file goes in, for the writers of the player's files on every
// system. It writes no file itself.
#include <filesystem>

namespace zerathon {

// Creates the folder `file` goes in, with its parents, when missing; false when it
// cannot be made. A file with no folder part needs none.
bool CreateFolderOf(const std::filesystem::path& file);

}  // namespace zerathon
