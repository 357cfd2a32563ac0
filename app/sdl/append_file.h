#pragma once
// A file the game only appends whole batches of lines to, for the test events; the
// system's own calls behind it differ between POSIX and Windows. It never blocks the
// game and never reads.
#include <string_view>

namespace zerathon::sdl {

class AppendFile {
 public:
  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Opens (creating) the file for appending; false, with errno's text in `why`, when
  // it cannot be opened.
  bool Open(const char* path, std::string_view& why);
  bool IsOpen() const;
  // Appends the bytes, as one write where the system allows; a failure drops the rest.
  void Append(std::string_view bytes);

 private:
  long long handle_ = -1;
};

}  // namespace zerathon::sdl
