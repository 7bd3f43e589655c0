/*
 * Names, moves, checks and syncs a store's files without opening the database. MoveAside first
 * finds a name free for the database and its journals alike, then renames them one by one. The
 * filesystem calls report through error codes, which become plain results here.
 */
#include "engine/prefs/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/log/debug.h"
#include "engine/time/date_time.h"

namespace bw::engine::store_files {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string MoveAside(const std::string& path) {
  std::string base = path + ".damaged-" + DateTime::LocalNow().ToStampText();
  std::string target = base;
  for (int n = 2;; ++n) {
    bool taken = Exists(target);
    // A stale journal under the new name would be paired with the moved database. If the base name
    // is taken, "-2" is tried next, then "-3".
    for (const char* suffix : Companions) taken = taken || Exists(target + suffix);
    if (!taken) break;
    target = base + "-" + std::to_string(n);
  }
  // Journals go first, so when one cannot move, the database still has its old name.
  for (const char* suffix : Companions) {
    std::error_code ec;
    if (Exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    if (ec) {
      Debug::LogError("prefs: cannot move " + path + suffix + " aside: " + ec.message());
      return {};
    }
  }
  std::error_code ec;
  if (Exists(path)) fs::rename(path, target, ec);
  if (ec) {
    Debug::LogError("prefs: cannot move " + path + " aside: " + ec.message());
    return {};
  }
  return target;
}

bool LooksLikeDatabase(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return true;
  if (status.type() != fs::file_type::regular) return false;
  if (fs::file_size(path, ec) == 0 && !ec) return true;
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  in.read(header, sizeof header);
  // A file of 1 to 15 bytes fails the read and tests false; the explicit length keeps the zero
  // byte in the comparison.
  return in && std::string_view(header, sizeof header) == std::string_view("SQLite format 3\0", 16);
}

bool SyncFile(const std::string& path, std::string& error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0 && fsync(fd) == 0;
  // Read errno before close, which may overwrite it.
  if (!ok) error = std::string("cannot sync: ") + std::strerror(errno);
  if (fd >= 0) close(fd);
  return ok;
}

}  // namespace bw::engine::store_files
