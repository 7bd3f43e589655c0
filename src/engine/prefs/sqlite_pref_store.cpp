#include "engine/prefs/sqlite_pref_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/log/debug.h"
#include "engine/prefs/pref_checksum.h"
#include "engine/prefs/store_files.h"
#include "engine/replay/recorder.h"

namespace bw::engine {

namespace fs = std::filesystem;
using namespace store_files;

namespace {

// Stored beside each value, so its kind never depends on SQLite's type rules.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

// Extended result codes keep the primary code in the low byte: 517, SQLITE_BUSY_SNAPSHOT, masks to
// 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path) : path_(std::move(path)) {}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

std::string SqlitePrefStore::DefaultDataDir() {
  std::string root;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Relative XDG paths are invalid by the XDG rules and would follow the working directory.
  if (xdg && xdg[0] == '/')
    root = xdg;
  else if (home && home[0] != '\0')
    root = std::string(home) + "/.local/share";
  else
    Debug::LogWarning("prefs: neither XDG_DATA_HOME nor HOME is set; saving under the working directory");
  // With XDG_DATA_HOME=/data this gives /data/beltworks. A failed creation is only logged, and the
  // path is returned all the same.
  std::string dir = root.empty() ? std::string("beltworks") : root + "/beltworks";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Debug::LogError("prefs: cannot create the data directory " + dir + ": " + ec.message());
  return dir;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& dataDir) {
  std::string path = dataDir.empty() ? std::string(FileName) : (fs::path(dataDir) / FileName).string();
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path));
  const char* notSaved = "; progress of this run will not be saved";

  std::error_code ec;
  if (!dataDir.empty()) fs::create_directories(dataDir, ec);
  if (ec) {
    Debug::LogError("prefs: cannot create the data directory " + dataDir + ": " + ec.message() + notSaved);
    store->notice_ = Notice::MemoryOnly;
    return store;
  }

  bool existed = Exists(path);
  if (!existed) {
    bool orphans = false;
    for (const char* suffix : Companions) orphans = orphans || Exists(path + suffix);
    // A journal left without its database must not be replayed into the new file.
    if (orphans && MoveAside(path).empty()) {
      Debug::LogError("prefs: progress of this run will not be saved");
      store->notice_ = Notice::MemoryOnly;
      return store;
    }
    if (orphans) Debug::LogWarning("prefs: moved journals without a database aside from " + path);
  }

  std::string error;
  OpenResult result = store->OpenFile(error);
  if (result == OpenResult::Ok) {
    store->KeepACopy();
    return store;
  }
  store->CloseFile();
  if (result == OpenResult::ReadOnly) {
    Debug::LogWarning("prefs: " + path + " is read-only" + notSaved);
    store->notice_ = Notice::ReadOnly;
    return store;
  }
  store->entries_.clear();
  store->notice_ = Notice::MemoryOnly;

  if (result == OpenResult::Busy) {
    Debug::LogError("prefs: " + path + " is in use by another process (" + error + ")" + notSaved);
    return store;
  }
  if (!existed) {
    // Nothing was there to keep aside: the folder refuses a new file.
    Debug::LogError("prefs: cannot create the store " + path + ": " + error + notSaved);
    return store;
  }

  Debug::LogError("prefs: cannot read the store " + path + ": " + error);
  store->movedAsidePath_ = MoveAside(path);
  if (store->movedAsidePath_.empty()) {
    Debug::LogError("prefs: progress of this run will not be saved");
    return store;
  }
  if (store->RestoreBackup()) {
    Debug::LogError("prefs: kept the unreadable store as " + store->movedAsidePath_ +
                    " and restored its last sound copy");
    store->notice_ = Notice::Restored;
    return store;
  }
  Debug::LogError("prefs: kept the unreadable store as " + store->movedAsidePath_ +
                  " and started a fresh one");
  store->notice_ = Notice::Fresh;
  if (store->OpenFile(error) == OpenResult::Ok) {
    store->KeepACopy();
    return store;
  }
  store->CloseFile();
  store->notice_ = Notice::MemoryOnly;
  Debug::LogError("prefs: cannot create a fresh store " + path + ": " + error + notSaved);
  return store;
}

// Checks and loads the file at path_. Until the checks pass, closing must not
// checkpoint: that would merge a journal into a file that may be damaged and
// delete the journal.
SqlitePrefStore::OpenResult SqlitePrefStore::OpenFile(std::string& error, Mode mode) {
  error.clear();
  if (!LooksLikeDatabase(path_)) {
    error = "not an SQLite database";
    return OpenResult::Failed;
  }
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Write ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return IsBusy(rc) ? OpenResult::Busy : OpenResult::Failed;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Commits in the frame loop must not stall for long behind another process.
  sqlite3_busy_timeout(db_, 250);
  // SQLite falls back to reading a file it may not write.
  bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
  bool writes = mode == Mode::Write && !readOnly;

  // A copy is one file, with no journal beside it to lose.
  bool ok =
      readOnly || Exec(mode == Mode::Copy ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL", error);
  ok = ok && (!writes || Exec("PRAGMA synchronous=NORMAL", error));
  ok = ok && QuickCheck(error);
  ok = ok &&
       (!writes ||
        Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
             "value) WITHOUT ROWID;"
             "CREATE TABLE IF NOT EXISTS prefs_meta(name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
             error));
  ok = ok && KeyIsTheOnlyPrimaryKey(error);
  ok = ok &&
       (!writes ||
        (Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", upsert_) &&
         Prepare("DELETE FROM prefs WHERE key = ?1", remove_) &&
         Prepare("INSERT OR REPLACE INTO prefs_meta(name, value) VALUES('checksum', ?1)", setChecksum_)));
  ok = ok && Load(error) && MatchesChecksum(mode == Mode::Copy, error);
  if (ok && readOnly) return OpenResult::ReadOnly;
  if (ok) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
  }
  if (error.empty()) error = sqlite3_errmsg(db_);
  return IsBusy(sqlite3_errcode(db_)) ? OpenResult::Busy : OpenResult::Failed;
}

// A save from before checksums has none and is taken as it is; one that has a
// checksum must match it, or something other than the game changed it.
bool SqlitePrefStore::MatchesChecksum(bool required, std::string& error) {
  sqlite3_stmt* select = nullptr;
  hadChecksum_ = false;
  // Without the table (an older save, read-only) there is no checksum.
  if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs_meta WHERE name = 'checksum'", -1, &select, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(select) == SQLITE_ROW) {
    hadChecksum_ = true;
    if (sqlite3_column_type(select, 0) != SQLITE_INTEGER || sqlite3_column_int64(select, 0) != Checksum())
      error = "the values do not match their checksum";
  } else if (required) {
    error = "no checksum";
  }
  sqlite3_finalize(select);
  return error.empty();
}

int64_t SqlitePrefStore::Checksum() const {
  PrefChecksum sum;
  for (const auto& [key, entry] : entries_)
    if (entry.present) sum.Add(key, entry.value);
  return sum.value();
}

std::string SqlitePrefStore::BackupPath() const {
  return (fs::path(path_).parent_path() / BackupFileName).string();
}

// Whether file is a whole, checked copy of a store, holding the values its
// checksum names (given back in checksum).
bool SqlitePrefStore::IsSoundCopy(const std::string& file, std::string& error, int64_t* checksum) {
  SqlitePrefStore copy(file);
  OpenResult result = copy.OpenFile(error, Mode::Copy);
  bool sound = result == OpenResult::Ok || result == OpenResult::ReadOnly;
  if (sound && checksum) *checksum = copy.Checksum();
  copy.CloseFile();
  return sound;
}

// A save opened to play on has its checksum (one from before checksums gets
// it now) and a sound copy from the start; an empty one has nothing to keep yet.
void SqlitePrefStore::KeepACopy() {
  if (entries_.empty()) return;
  if (!hadChecksum_) WriteDirty();
  std::string error;
  int64_t copied = 0;
  backupCurrent_ = Exists(BackupPath()) && IsSoundCopy(BackupPath(), error, &copied) && copied == Checksum();
  if (!Exists(BackupPath())) RefreshBackup();
}

// Replaces the copy with the last commit, once that has passed every check
// as a file of its own. A failure keeps the older copy.
void SqlitePrefStore::RefreshBackup() {
  sinceBackup_ = 0.0;
  // Restoring an empty store would be no better than starting afresh.
  if (backupCurrent_ || entries_.empty()) return;
  const std::string backup = BackupPath();
  const std::string next = backup + ".new";
  // What a killed refresh left, its journal included, which SQLite would replay into the new copy.
  std::error_code ignored;
  fs::remove(next, ignored);
  for (const char* suffix : Companions) fs::remove(next + suffix, ignored);
  sqlite3_stmt* into = nullptr;
  std::string error;
  bool ok = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &into, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(into, 1, next.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(into) == SQLITE_DONE;
  if (!ok) error = sqlite3_errmsg(db_);
  sqlite3_finalize(into);
  ok = ok && IsSoundCopy(next, error) && SyncFile(next, error);
  std::error_code ec;
  if (ok) fs::rename(next, backup, ec);
  backupCurrent_ = ok && !ec;
  if (backupCurrent_) return;
  Debug::LogWarning("prefs: cannot refresh the copy " + backup + ": " + (ec ? ec.message() : error));
  fs::remove(next, ignored);
}

// Puts the last sound copy in place of the file moved aside and opens it.
bool SqlitePrefStore::RestoreBackup() {
  const std::string backup = BackupPath();
  if (!Exists(backup)) return false;
  std::string error;
  if (!IsSoundCopy(backup, error)) {
    Debug::LogError("prefs: the copy " + backup + " cannot be used either: " + error);
    return false;
  }
  // Through a new name, so a kill halfway leaves no half copy under the store's.
  const std::string next = path_ + ".restoring";
  std::error_code ec;
  fs::copy_file(backup, next, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(next, path_, ec);
  if (ec) {
    Debug::LogError("prefs: cannot restore the copy " + backup + ": " + ec.message());
    fs::remove(next, ec);
    return false;
  }
  entries_.clear();
  backupCurrent_ = true;
  if (OpenFile(error) == OpenResult::Ok) return true;
  CloseFile();
  entries_.clear();
  Debug::LogError("prefs: cannot open the restored copy " + path_ + ": " + error);
  return false;
}

bool SqlitePrefStore::QuickCheck(std::string& error) {
  sqlite3_stmt* check = nullptr;
  bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW;
  if (!ok) {
    error = sqlite3_errmsg(db_);
  } else {
    // A sound file yields one row reading ok; otherwise the rows describe problems, and the first
    // is reported.
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
    ok = text == "ok";
    if (!ok) error = "integrity check failed: " + text;
  }
  sqlite3_finalize(check);
  return ok;
}

// Without it, replacing a value would add a second row for its key.
bool SqlitePrefStore::KeyIsTheOnlyPrimaryKey(std::string& error) {
  // pk is 0 outside the key and otherwise the column's place in it. The table created by OpenFile
  // gives 1 and 1; a key of (key, kind) gives 2 and 1 and is refused.
  sqlite3_stmt* info = nullptr;
  bool ok = sqlite3_prepare_v2(
                db_, "SELECT SUM(pk > 0), MAX(name = 'key' AND pk = 1) FROM pragma_table_info('prefs')", -1,
                &info, nullptr) == SQLITE_OK &&
            sqlite3_step(info) == SQLITE_ROW;
  if (!ok)
    error = sqlite3_errmsg(db_);
  else if (sqlite3_column_int(info, 0) != 1 || sqlite3_column_int(info, 1) != 1)
    error = "the prefs table is not keyed by its key column";
  sqlite3_finalize(info);
  return ok && error.empty();
}

bool SqlitePrefStore::Load(std::string& error) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(select, 0);
    if (!keyText) {
      Debug::LogWarning("prefs: skipped a value without a key");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(keyText), sqlite3_column_bytes(select, 0));
    // The type is read before the value, because SQLite leaves it undefined after a conversion.
    int type = sqlite3_column_type(select, 2);
    int64_t number = sqlite3_column_int64(select, 2);
    bool intFits =
        number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    // Here continue moves on to the next row, while break, or an unknown kind, leads to the
    // warning. An integer such as 3000000000, above the int32_t maximum of 2147483647, is skipped,
    // not wrapped.
    switch (static_cast<Kind>(sqlite3_column_int(select, 1))) {
      case Kind::Int:
        if (type == SQLITE_INTEGER && intFits) {
          entries_[key].value = static_cast<int32_t>(number);
          continue;
        }
        break;
      case Kind::Float:
        if (type == SQLITE_FLOAT) {
          entries_[key].value = static_cast<float>(sqlite3_column_double(select, 2));
          continue;
        }
        // SQLite stores a NaN as NULL.
        if (type == SQLITE_NULL) {
          entries_[key].value = std::numeric_limits<float>::quiet_NaN();
          continue;
        }
        break;
      case Kind::Text:
        if (type == SQLITE_TEXT) {
          const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
          entries_[key].value = std::string(text, sqlite3_column_bytes(select, 2));
          continue;
        }
        break;
    }
    Debug::LogWarning("prefs: skipped the unreadable value of key \"" + key + "\"");
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

void SqlitePrefStore::CloseFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(setChecksum_);
  upsert_ = remove_ = setChecksum_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePrefStore::Prepare(const char* sql, sqlite3_stmt*& stmt) {
  return sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
}

bool SqlitePrefStore::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

const PrefValue* SqlitePrefStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  // A deleted key keeps its entry until the deletion is committed, and has to read as absent
  // meanwhile.
  return it == entries_.end() || !it->second.present ? nullptr : &it->second.value;
}

void SqlitePrefStore::MarkDirty(EntryMap::iterator it) {
  // The dirty flag queues an entry once however often it changes, so three writes between commits
  // cost one row holding the last value. dirty_ keeps iterators, so an entry must not be erased
  // while it is queued.
  if (!db_ || it->second.dirty) return;
  it->second.dirty = true;
  dirty_.push_back(it);
}

void SqlitePrefStore::Set(std::string_view key, PrefValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{std::move(value)}).first;
  } else {
    it->second.value = std::move(value);
    // Revives a key whose deletion is still queued; the queued write then stores it instead.
    it->second.present = true;
  }
  MarkDirty(it);
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  if (!db_) {
    entries_.erase(it);
    return;
  }
  it->second.present = false;
  MarkDirty(it);
}

void SqlitePrefStore::DeleteAll() {
  // Both go together, since dirty_ points into entries_. Values set later are queued afresh, and
  // WriteDirty empties the table before writing them.
  entries_.clear();
  dirty_.clear();
  deleteAllPending_ = db_ != nullptr;
}

std::vector<std::string> SqlitePrefStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries_)
    if (entry.present) keys.push_back(key);
  return keys;
}

bool SqlitePrefStore::WriteDirty() {
  std::string error;
  bool ok = Exec("BEGIN IMMEDIATE", error) && (!deleteAllPending_ || Exec("DELETE FROM prefs", error));
  for (size_t i = 0; ok && i < dirty_.size(); ++i) {
    const auto& [key, entry] = *dirty_[i];
    sqlite3_stmt* stmt = entry.present ? upsert_ : remove_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (entry.present) {
      if (const int32_t* i32 = std::get_if<int32_t>(&entry.value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(stmt, 3, *i32);
      } else if (const float* f = std::get_if<float>(&entry.value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(stmt, 3, *f);
      } else {
        const std::string& text = std::get<std::string>(entry.value);
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Text));
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok) error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  if (ok) {
    sqlite3_bind_int64(setChecksum_, 1, Checksum());
    ok = sqlite3_step(setChecksum_) == SQLITE_DONE;
    if (!ok) error = sqlite3_errmsg(db_);
    sqlite3_reset(setChecksum_);
  }
  ok = ok && Exec("COMMIT", error);
  if (ok) {
    backupCurrent_ = false;
    return true;
  }
  int rc = sqlite3_errcode(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  Debug::LogError("prefs: cannot commit " + std::to_string(dirty_.size()) + " changes to " + path_ + ": " +
                  error);
  lastFailureWasDamage_ = IsDamage(rc);
  return false;
}

bool SqlitePrefStore::Flush() {
  if (!db_) return false;
  if (!HasUncommittedChanges()) return true;
  if (!WriteDirty() && !(lastFailureWasDamage_ && Rebuild())) return false;
  ClearPending();
  // The session's recording keeps pace with the save.
  Recorder::RequestFlush();
  return true;
}

// The last connection's close folds the journal into the file and removes it.
void SqlitePrefStore::Close() {
  if (!db_) return;
  // A player who quits cleanly would lose nothing to a restore.
  if (Flush()) RefreshBackup();
  CloseFile();
}

// The file went bad under a running game: memory still holds every value, so
// keep the bad file aside and write all of memory into a fresh one.
bool SqlitePrefStore::Rebuild() {
  // Closing must not checkpoint into the bad file, which is to be kept as found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CloseFile();
  movedAsidePath_ = MoveAside(path_);
  std::string error;
  if (movedAsidePath_.empty() || OpenFile(error) != OpenResult::Ok) {
    Debug::LogError("prefs: cannot replace the damaged store " + path_ + (error.empty() ? "" : ": " + error) +
                    "; progress of this run will not be saved");
    CloseFile();
    ClearPending();
    return false;
  }
  Debug::LogError("prefs: kept the damaged store as " + movedAsidePath_ + " and rewrote it from memory");
  // Clearing first drops deleted keys and a pending wipe, neither of which matters to an empty
  // file; the loop then queues each remaining entry once. Load found no rows, so entries_ still
  // holds the game's values.
  ClearPending();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) MarkDirty(it);
  return WriteDirty();
}

// After a commit, or when giving up on one: nothing waits any more, and deleted keys go for good.
void SqlitePrefStore::ClearPending() {
  for (EntryMap::iterator it : dirty_) {
    if (it->second.present)
      it->second.dirty = false;
    else
      entries_.erase(it);
  }
  dirty_.clear();
  deleteAllPending_ = false;
}

void SqlitePrefStore::Tick(double unscaledSeconds, WriteBack writeBack) {
  // A NaN frame time would stop the clock for good.
  if (!db_ || !(unscaledSeconds > 0.0)) return;
  sinceCommit_ += unscaledSeconds;
  sinceBackup_ += unscaledSeconds;
  if (sinceCommit_ < AutoCommitSeconds) return;
  sinceCommit_ = 0.0;
  if (writeBack) writeBack();
  bool committed = !HasUncommittedChanges() || Flush();
  if (committed && sinceBackup_ >= BackupSeconds) RefreshBackup();
}

SqlitePrefStore::Notice SqlitePrefStore::TakeNotice() { return std::exchange(notice_, Notice::None); }

}  // namespace bw::engine
