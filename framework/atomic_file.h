#pragma once
// Replacing a file so that it always holds either its old or its new content, whole:
// the new bytes go to a temporary file of the writer's own in the same folder, are
// flushed to disk and then renamed over the file, so of two writers at once the last
// one wins. The save and the settings file both use it; it knows nothing about what
// the bytes mean. Each platform has its own implementation of this one declaration.
#include <filesystem>
#include <string_view>

namespace zerathon {

// Creates the file's folder when it is missing and removes temporary files that
// earlier writers left. The new file keeps the old one's read, write and execute bits
// (never its set-user-id, set-group-id or sticky bit); a file made read-only is not
// replaced. On any failure the temporary file is removed, the file
// keeps its previous content and false is returned.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zerathon
