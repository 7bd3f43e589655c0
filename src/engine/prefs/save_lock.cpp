/*
 * Take opens the lock file and tries flock without waiting. The open descriptor, kept in one
 * process-wide Held, is what carries the lock. The file stays on disk afterwards, so its presence
 * alone does not mean a game is running.
 */
#include "engine/prefs/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

struct Held {
  std::string dir;
  int fd = -1;
};

Held& Current() {
  static Held held;
  return held;
}

}  // namespace

SaveLock::Result SaveLock::Take(const std::string& dataDir) {
  Held& held = Current();
  if (held.fd >= 0 && held.dir == dataDir) return Result::Taken;
  // Closing the descriptor drops the old lock, even if taking the new one then fails.
  if (held.fd >= 0) close(held.fd);
  held = {};

  std::string path = (std::filesystem::path(dataDir) / FileName).string();
  // A read-only descriptor locks as well, for a lock file left in a directory that is no longer writable.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Debug::LogWarning("prefs: cannot make the lock file " + path + ": " + std::strerror(errno));
    return Result::Unavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so it is saved first.
    int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return Result::HeldElsewhere;
    Debug::LogWarning("prefs: cannot lock " + path + ": " + std::strerror(error));
    return Result::Unavailable;
  }
  held = {dataDir, fd};
  return Result::Taken;
}

}  // namespace bw::engine
