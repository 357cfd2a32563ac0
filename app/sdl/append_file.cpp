/*
 * The POSIX AppendFile: handle_ holds a file descriptor, and -1 means closed.
 */
#include "app/sdl/append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zerathon::sdl {

AppendFile::~AppendFile() {
  if (IsOpen()) close(static_cast<int>(handle_));
}

bool AppendFile::Open(const char* path, std::string_view& why) {
  // O_APPEND puts each write at the end, O_NONBLOCK keeps writes from stalling the game, and 0600
  // limits the file to its owner.
  handle_ = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
  if (!IsOpen()) why = std::strerror(errno);
  return IsOpen();
}

bool AppendFile::IsOpen() const { return handle_ >= 0; }

void AppendFile::Append(std::string_view bytes) {
  const int fd = static_cast<int>(handle_);
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried; any other error or a zero-byte write drops the rest.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace zerathon::sdl
