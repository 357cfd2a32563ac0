// A machine without a usable face: the game cannot draw text, and its message says
// why instead of ending in a bare colon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/sdl/font_library.h"
#include "campaign/game_fonts.h"

namespace zerathon::sdl {
namespace {

// Points fontconfig at a configuration that knows no font folder while it lives.
class FontconfigWithoutFaces {
 public:
  FontconfigWithoutFaces() {
    folder_ = std::filesystem::temp_directory_path() / ("zerathon-no-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const auto file = folder_ / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (folder_ / "cache").string()
                        << "</cachedir></fontconfig>\n";
    if (const char* old = std::getenv("FONTCONFIG_FILE")) saved_ = old;
    ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
  }
  ~FontconfigWithoutFaces() {
    if (saved_.empty()) ::unsetenv("FONTCONFIG_FILE");
    else ::setenv("FONTCONFIG_FILE", saved_.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
  std::string saved_;
};

TEST(NoUsableFont, TheMessageSaysWhyNoFaceOpened) {
  FontconfigWithoutFaces no_faces;
  FontLibrary fonts;
  try {
    fonts.Open(Vorunda(14.25));
    FAIL() << "a face opened without any font folder";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    const std::string head = "no font could be opened for Vorunda BT: ";
    ASSERT_EQ(message.substr(0, head.size()), head);
    EXPECT_GT(message.size(), head.size() + 10) << message;
  }
}

}  // namespace
}  // namespace zerathon::sdl
