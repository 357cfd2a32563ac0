#pragma once
// Replacing a file so that it always holds either its old or its new content:
// the new bytes go to a temporary file in the same folder, are flushed to disk and
// then renamed over the file. It knows nothing about what the bytes mean.
#include <filesystem>
#include <string_view>

namespace zerathon::campaign {

// Creates the file's folder when it is missing. On any failure the temporary file is
// removed, the file keeps its previous content and false is returned.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

// The same, with a temporary file of a fresh name created exclusively, so that two
// copies of the game writing at once never write into one temporary file.
bool ReplaceFileContentsExclusively(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zerathon::campaign
