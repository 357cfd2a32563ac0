// The POSIX implementation: open, fsync, flock and rename.
#include "framework/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "framework/file_folder.h"

namespace zerathon {
namespace {

namespace fs = std::filesystem;

// How many names a writer tries before it gives up; a name is taken only by what a
// process of the same id left, or by something planted there.
constexpr int kNameAttempts = 100;

// Temporary files are named "<file>.tmp.<writer's process id>.<attempt>", so that two
// writers never share one and a leftover tells whose it was.
std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp."; }

std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '.') return std::nullopt;
  return pid;
}

bool ProcessAlive(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// A writer holds a lock on its temporary file until it is renamed or removed; a file
// nobody holds is a leftover (or one that cannot be opened, which is left alone).
bool HeldByAWriter(const fs::path& temporary) {
  const int fd = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

// Removes the temporary files that writers killed before they finished left behind:
// only regular files whose writer is gone (our own id can only be an earlier process's
// here, as writes of one file never overlap within one process) and which no one holds.
void RemoveLeftovers(const fs::path& folder, const std::string& prefix) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const auto writer = WriterOf(entries->path().filename().native(), prefix);
    if (!writer || !entries->is_regular_file(error) || entries->is_symlink(error)) continue;
    if (*writer != getpid() && ProcessAlive(*writer)) continue;
    if (HeldByAWriter(entries->path())) continue;
    std::error_code ignored;
    fs::remove(entries->path(), ignored);
  }
}

// A file the player made read-only is kept: no write bit at all (which stops even
// the superuser here), or none that lets us write it.
bool ReadOnly(const fs::path& file, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(file.c_str(), W_OK) != 0;
}

// Creates a temporary file of a name nobody else uses, never through a symlink.
int CreateTemporary(const fs::path& folder, const std::string& prefix, fs::path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = folder / (prefix + std::to_string(getpid()) + "." + std::to_string(attempt));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself survive a power cut; a failure here loses nothing.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

bool ReplaceFileContents(const fs::path& file, std::string_view bytes) {
  if (!CreateFolderOf(file)) return false;
  const fs::path folder = file.parent_path();
  struct stat existing {};
  const bool replaces = stat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (replaces && ReadOnly(file, existing)) return false;

  const std::string prefix = TemporaryPrefix(file);
  RemoveLeftovers(folder, prefix);
  fs::path temporary;
  const int fd = CreateTemporary(folder, prefix, temporary);
  if (fd < 0) return false;
  flock(fd, LOCK_EX);  // tells other writers' clean-up that this file is in use
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  // The new file keeps the read, write and execute bits the player gave the old one,
  // but never set-user-id, set-group-id or sticky: a written file is no program to run
  // with its owner's rights.
  if (ok && replaces) ok = fchmod(fd, existing.st_mode & 0777) == 0;
  ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  close(fd);
  if (ok) SyncFolder(folder);
  return ok;
}

}  // namespace zerathon
