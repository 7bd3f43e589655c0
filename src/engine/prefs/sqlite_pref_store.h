// The durable preference store: one SQLite file, "prefs.sqlite" in the data
// directory. Every read and write works on memory; Flush commits all changes
// since the last commit in one transaction, and Tick commits on its own every
// 10 seconds of play, so a killed process loses at most those seconds and
// never leaves a half-written save. Each commit carries a checksum of all the
// values, and every few minutes of play a copy of a commit that passed it is
// kept beside the file. A file that cannot be opened, is damaged or fails its
// checksum is moved aside (never deleted) and that copy restored, or else a
// fresh store starts. A sound file that may not be written is read and played
// in memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bw::engine {

class SqlitePrefStore : public PrefStore {
 public:
  static constexpr const char* FileName = "prefs.sqlite";
  static constexpr const char* BackupFileName = "prefs-backup.sqlite";
  static constexpr double AutoCommitSeconds = 10.0;
  // The copy follows the file after this much play, so a restore loses minutes, not hours.
  static constexpr double BackupSeconds = 300.0;

  // Never fails: a damaged or unreadable file is moved aside and replaced; if
  // not even a fresh file can be made, the store works in memory only.
  static std::unique_ptr<SqlitePrefStore> Open(const std::string& dataDir);
  // $XDG_DATA_HOME/beltworks, else ~/.local/share/beltworks; created if missing.
  static std::string DefaultDataDir();

  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  const PrefValue* Find(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;
  void Close() override;
  std::vector<std::string> Keys() const override;
  void Tick(double unscaledSeconds, WriteBack writeBack = nullptr) override;
  Notice TakeNotice() override;

  // False when running in memory only.
  bool IsDurable() const { return db_ != nullptr; }
  bool HasUncommittedChanges() const { return deleteAllPending_ || !dirty_.empty(); }
  // Where this run's damaged file was moved; empty when none was.
  const std::string& MovedAsidePath() const { return movedAsidePath_; }

 private:
  struct Entry {
    PrefValue value;
    bool present = true;  // false: deleted, waiting for the commit that removes the row
    bool dirty = false;
  };
  using EntryMap = std::map<std::string, Entry, std::less<>>;

  explicit SqlitePrefStore(std::string path);
  enum class OpenResult { Ok, ReadOnly, Busy, Failed };
  // Write: the store's own file, to play on. Copy: a copy of it, checked in full.
  enum class Mode { Write, Copy };
  OpenResult OpenFile(std::string& error, Mode mode = Mode::Write);
  bool QuickCheck(std::string& error);
  bool KeyIsTheOnlyPrimaryKey(std::string& error);
  bool Load(std::string& error);
  bool MatchesChecksum(bool required, std::string& error);
  int64_t Checksum() const;
  std::string BackupPath() const;
  static bool IsSoundCopy(const std::string& file, std::string& error, int64_t* checksum = nullptr);
  void KeepACopy();
  void RefreshBackup();
  bool RestoreBackup();
  void CloseFile();
  void MarkDirty(EntryMap::iterator it);
  bool WriteDirty();
  bool Rebuild();
  void ClearPending();
  bool Prepare(const char* sql, sqlite3_stmt*& stmt);
  bool Exec(const char* sql, std::string& error);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* setChecksum_ = nullptr;
  EntryMap entries_;
  std::vector<EntryMap::iterator> dirty_;
  bool deleteAllPending_ = false;
  bool lastFailureWasDamage_ = false;
  double sinceCommit_ = 0.0;
  double sinceBackup_ = 0.0;
  bool hadChecksum_ = false;
  bool backupCurrent_ = false;  // the copy holds the last commit
  Notice notice_ = Notice::None;
  std::string movedAsidePath_;
};

}  // namespace bw::engine
