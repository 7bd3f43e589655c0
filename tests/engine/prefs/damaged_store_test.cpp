/*
 * Puts damaged, foreign or orphaned SQLite files where the preference store keeps its own, opens
 * the store and checks what survives. Unreadable files must be moved aside unchanged for a fresh
 * store to start, bad rows are skipped, and an unusable directory leaves a store in memory only.
 * The helpers write the damage straight to disk, and ExpectFreshStore then checks the notice, the
 * kept file, the log and a reopen. TakeNotice gives a notice out once, so a test must not take it
 * before that helper does.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "engine/log/debug.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "support/log_oracle.h"
#include "temp_dir.h"

using namespace bw::engine;
namespace fs = std::filesystem;

namespace {

const std::string DbName = SqlitePrefStore::FileName;

// A store as an older game left it: no copy kept beside it.
void WriteManyKeys(const TempDir& dir) {
  {
    // 3000 values of 40 characters take at least 120,000 bytes, well over the eight 4096-byte
    // blocks that the damage below needs. The inner block closes the store before its backup is
    // removed.
    auto store = SqlitePrefStore::Open(dir.Path());
    for (int i = 0; i < 3000; ++i) store->SetString("Key_" + std::to_string(i), std::string(40, 'x'));
    ASSERT_TRUE(store->Flush());
  }
  fs::remove(dir.File(SqlitePrefStore::BackupFileName));
}

void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, not the calling test. Opening creates the database if
  // there is none, which the foreign table cases rely on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Expects a fresh, working store that tells its reset once, with the old file kept aside.
void ExpectFreshStore(const TempDir& dir, SqlitePrefStore& store) {
  EXPECT_TRUE(store.IsDurable());
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_EQ(store.TakeNotice(), PrefStore::Notice::Fresh);
  EXPECT_EQ(store.TakeNotice(), PrefStore::Notice::None);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
  // the rest of the name is left open.
  EXPECT_EQ(store.MovedAsidePath().rfind(dir.File(DbName + ".damaged-"), 0), 0u) << store.MovedAsidePath();
  EXPECT_TRUE(fs::exists(store.MovedAsidePath()));
  bw::test::ExpectError("prefs: cannot read the store " + dir.File(DbName));
  bw::test::ExpectError("prefs: kept the unreadable store as " + store.MovedAsidePath() +
                        " and started a fresh one");

  // Writing, flushing and opening again shows that the fresh store reaches the disk and that the
  // reset is not announced a second time.
  store.SetInt("Grade", 4);
  ASSERT_TRUE(store.Flush());
  auto reopened = SqlitePrefStore::Open(dir.Path());
  EXPECT_EQ(reopened->GetInt("Grade"), 4);
  EXPECT_EQ(reopened->TakeNotice(), PrefStore::Notice::None);
}

class DamagedStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearEntries();
  }
  TempDir dir;
};

TEST_F(DamagedStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const TempDir& d) { d.Write(DbName, std::string(5000, 'z')); }},
      {"foreign table",
       [](const TempDir& d) {
         Exec(d.File(DbName), "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('a');");
       }},
      {"table not keyed by key",
       [](const TempDir& d) { Exec(d.File(DbName), "CREATE TABLE prefs(key TEXT, kind INTEGER, value);"); }},
      {"overwritten page",
       [](const TempDir& d) {
         WriteManyKeys(d);
         std::string bytes = d.Read(DbName);
         ASSERT_GT(bytes.size(), 8u * 4096);
         // Overwrites bytes 16384 to 20479 and leaves the file's header at the start intact, so
         // the file still looks like a database.
         bytes.replace(4 * 4096, 4096, std::string(4096, '\xa5'));
         d.Write(DbName, bytes);
       }},
      {"truncated",
       [](const TempDir& d) {
         WriteManyKeys(d);
         // Keeps the first 12288 bytes, so the header describes more pages than the file holds.
         fs::resize_file(d.File(DbName), 3 * 4096);
       }},
      {"directory in its place", [](const TempDir& d) { fs::create_directory(d.File(DbName)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    c.damage(caseDir);
    // Drops whatever was logged while the damage was made, so the checks see only what opening
    // logs.
    Debug::ClearEntries();
    auto store = SqlitePrefStore::Open(caseDir.Path());
    ExpectFreshStore(caseDir, *store);
  }
}

TEST_F(DamagedStoreTest, JournalsMoveAsideWithTheirDatabase) {
  const std::string garbage(5000, 'z');
  dir.Write(DbName, garbage);
  dir.Write(DbName + "-wal", "old wal");
  dir.Write(DbName + "-shm", "old shm");

  auto store = SqlitePrefStore::Open(dir.Path());
  const std::string aside = store->MovedAsidePath();
  // Read takes a name relative to the directory, so the directory and its slash are cut off the
  // full path.
  EXPECT_EQ(dir.Read(aside.substr(dir.Path().size() + 1)), garbage);
  // SQLite finds a journal by its database's name plus a suffix, so the moved files must keep
  // sharing one base name.
  EXPECT_EQ(dir.Read(aside.substr(dir.Path().size() + 1) + "-wal"), "old wal");
  EXPECT_EQ(dir.Read(aside.substr(dir.Path().size() + 1) + "-shm"), "old shm");
  ExpectFreshStore(dir, *store);
}

TEST_F(DamagedStoreTest, DamagedDatabaseIsNotMergedWithItsJournal) {
  // Snapshot a live store whose last commit is still only in its journal.
  TempDir live;
  WriteManyKeys(live);
  // The writer must stay open until both files are read: closing the last connection moves the
  // journal's content into the database and deletes the journal.
  auto writer = SqlitePrefStore::Open(live.Path());
  writer->SetString("Key_0", "changed");
  ASSERT_TRUE(writer->Flush());
  std::string bytes = live.Read(DbName);
  const std::string wal = live.Read(DbName + "-wal");
  ASSERT_FALSE(wal.empty());
  writer.reset();
  // Damage the last pages, which the journal does not cover; the header survives,
  // so only the integrity check finds it.
  ASSERT_GT(bytes.size(), 8u * 4096);
  bytes.replace(bytes.size() - 3 * 4096, 3 * 4096, std::string(3 * 4096, '\xa5'));
  dir.Write(DbName, bytes);
  dir.Write(DbName + "-wal", wal);

  auto store = SqlitePrefStore::Open(dir.Path());
  std::string aside = fs::path(store->MovedAsidePath()).filename();
  // Replaying the journal would have changed the database file, so equal bytes show that it was
  // moved before any merge.
  EXPECT_EQ(dir.Read(aside), bytes);
  EXPECT_EQ(dir.Read(aside + "-wal"), wal);
  ExpectFreshStore(dir, *store);
}

TEST_F(DamagedStoreTest, RepeatedResetsNeverOverwriteAKeptFile) {
  dir.Write(DbName, "first");
  std::string first = SqlitePrefStore::Open(dir.Path())->MovedAsidePath();
  // The first open left a fresh store under the usual name, so it and its journal are cleared to
  // make room for the second damaged file.
  fs::remove(dir.File(DbName));
  fs::remove(dir.File(DbName + "-wal"));
  dir.Write(DbName, "second");
  std::string second = SqlitePrefStore::Open(dir.Path())->MovedAsidePath();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(dir.Read(fs::path(first).filename()), "first");
  EXPECT_EQ(dir.Read(fs::path(second).filename()), "second");
  bw::test::ExpectError("prefs: kept the unreadable store as " + first + " and started a fresh one");
  bw::test::ExpectError("prefs: kept the unreadable store as " + second + " and started a fresh one");
  bw::test::ExpectError("prefs: cannot read the store " + dir.File(DbName) + ": not an SQLite database");
}

TEST_F(DamagedStoreTest, JournalWithoutItsDatabaseIsNotReplayed) {
  // A real journal of another store, left behind when its database went missing.
  TempDir other;
  {
    auto store = SqlitePrefStore::Open(other.Path());
    store->SetInt("Grade", 9);
    ASSERT_TRUE(store->Flush());
    // Copied while the store is still open, because closing it would remove the journal.
    fs::copy_file(other.File(DbName + "-wal"), dir.File(DbName + "-wal"));
  }
  auto store = SqlitePrefStore::Open(dir.Path());
  EXPECT_TRUE(store->IsDurable());
  // Had the foreign journal been replayed, Grade would exist with the value 9.
  EXPECT_FALSE(store->HasKey("Grade"));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "moved journals without a database aside"));
  store->SetInt("Grade", 1);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(SqlitePrefStore::Open(dir.Path())->GetInt("Grade"), 1);
}

TEST_F(DamagedStoreTest, UnreadableRowsAreSkippedAndTheRestKept) {
  // SQLite allows a NULL in a text primary key, and the untyped value column keeps '5' as text, so
  // these rows can really be stored. 4294967296 is 2^32, one more than even an unsigned 32-bit
  // integer can hold.
  Exec(dir.File(DbName),
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value);"
       "INSERT INTO prefs VALUES('Grade', 0, 3), (NULL, 0, 1), ('BadKind', 9, 1), ('TooBig', 0, 4294967296),"
       "('FloatText', 1, 'x'), ('IntText', 0, '5'), ('Gold', 2, '100');");
  auto store = SqlitePrefStore::Open(dir.Path());
  EXPECT_TRUE(store->IsDurable());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::None);
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Gold", "Grade"}));
  EXPECT_EQ(store->GetInt("Grade"), 3);
  EXPECT_EQ(store->GetString("Gold"), "100");
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "skipped the unreadable value of key \"TooBig\""));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "skipped a value without a key"));
}

TEST_F(DamagedStoreTest, UnusableDataDirFallsBackToMemory) {
  dir.Write("file", "a file, not a directory");
  // No directory can be created below a regular file, so opening has to fall back.
  auto store = SqlitePrefStore::Open(dir.File("file") + "/data");
  EXPECT_FALSE(store->IsDurable());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::MemoryOnly);
  bw::test::ExpectError("cannot create the data directory");
  store->SetInt("Grade", 2);
  store->DeleteKey("Grade");
  store->SetInt("Grade", 3);
  store->Tick(20.0);
  EXPECT_EQ(store->GetInt("Grade"), 3);
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"Grade"});
  // The values can be read back in memory, but flush reports failure because nothing reaches the
  // disk.
  EXPECT_FALSE(store->Flush());
}

TEST_F(DamagedStoreTest, StoreDamagedDuringPlayIsRewrittenFromMemory) {
  auto store = SqlitePrefStore::Open(dir.Path());
  store->SetInt("Grade", 5);
  store->SetString("Gold", "100");
  store->SetInt("Gone", 1);
  ASSERT_TRUE(store->Flush());

  // Another writer points the table at a page that does not exist.
  Exec(dir.File(DbName),
       "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage=9999 WHERE name='prefs';"
       "PRAGMA schema_version=100;");

  // The raised schema version makes the open connection load the schema again, so the next commit
  // meets the bad page number. Two changes are pending by then, the new Gold and the deleted Gone.
  store->SetString("Gold", "200");
  store->DeleteKey("Gone");
  EXPECT_TRUE(store->Flush());
  bw::test::ExpectError("prefs: cannot commit 2 changes to " + dir.File(DbName));
  bw::test::ExpectError("prefs: kept the damaged store as " + store->MovedAsidePath() +
                        " and rewrote it from memory");
  EXPECT_FALSE(store->MovedAsidePath().empty());
  // Nothing was lost, since memory still held every value, so the player has nothing to be told.
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::None);
  store.reset();

  auto reopened = SqlitePrefStore::Open(dir.Path());
  // Grade was not among the pending changes, so finding it shows that the rewrite saved the whole
  // store and not just those two.
  EXPECT_EQ(reopened->GetInt("Grade"), 5);
  EXPECT_EQ(reopened->GetString("Gold"), "200");
  EXPECT_FALSE(reopened->HasKey("Gone"));
  EXPECT_EQ(reopened->TakeNotice(), PrefStore::Notice::None);
}

}  // namespace
