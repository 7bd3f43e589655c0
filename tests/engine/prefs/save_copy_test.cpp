// The store's defences against a save changed under it: the checksum that
// finds the change, the sound copy that replaces the file, and the saves the
// game may read but not write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/log/debug.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "support/log_oracle.h"
#include "temp_dir.h"
#include "without_write_rights.h"

using namespace bw::engine;
namespace fs = std::filesystem;

namespace {

// Held as std::string so that a suffix can be appended, as in DbName + "-wal".
const std::string DbName = SqlitePrefStore::FileName;
const std::string CopyName = SqlitePrefStore::BackupFileName;

// Runs SQL on the file through a connection of its own, past the store, so a checksum the store
// wrote no longer fits the changed rows. A failed open leaves just this helper. The statement is
// checked with EXPECT, so the connection is still closed after an SQL error and its lock does not
// reach the next opening.
void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Values of every kind, as a played save holds them.
void WriteSave(const TempDir& dir, int keys = 300) {
  // There is no Flush here: the store's destruction at the end of the function commits the values,
  // and also leaves the copy that the tests below rely on.
  auto store = SqlitePrefStore::Open(dir.Path());
  for (int i = 0; i < keys; ++i) {
    store->SetInt("FACTORY_LEVEL_1_" + std::to_string(i), i);
    // The product is computed as an int. The default 300 keys end at 299 * 1000003 = 299000897,
    // but an i of 2148 would overflow.
    store->SetString("Factory_FACTORY_COIN_KEY" + std::to_string(i), std::to_string(i * 1000003));
  }
  store->SetFloat("Volume", 0.5f);
  store->SetString("Gold", "123456789");
}

// Takes a snapshot that outlives the store, so the contents of two stores can be compared with ==.
// Dereferencing Find relies on every key from Keys() being present.
std::map<std::string, PrefValue> Values(const PrefStore& store) {
  std::map<std::string, PrefValue> values;
  for (const std::string& key : store.Keys()) values[key] = *store.Find(key);
  return values;
}

class SaveCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearEntries();
  }
  TempDir dir;
};

// Each case harms just the main file and leaves the copy whole, so the same outcome is expected
// whatever the damage: the old values back, and the damaged file kept under another name.
TEST_F(SaveCopyTest, ADamagedSaveIsKeptAsideAndItsSoundCopyRestored) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> damage;
    // The reason expected after the path in the log. An empty one accepts whatever reason SQLite
    // gives, since then just the text up to the path and colon is matched.
    const char* error;
  };
  const Case cases[] = {
      {"a value changed behind the game's back",
       [](const TempDir& d) {
         // The row stays valid SQL and the file a sound database, so nothing but the checksum can
         // tell that the value is wrong.
         Exec(d.File(DbName), "UPDATE prefs SET value = '999999999999' WHERE key = 'Gold'");
       },
       "the values do not match their checksum"},
      {"a key dropped",
       [](const TempDir& d) { Exec(d.File(DbName), "DELETE FROM prefs WHERE key = 'Volume'"); },
       "the values do not match their checksum"},
      {"overwritten page",
       [](const TempDir& d) {
         std::string bytes = d.Read(DbName);
         // The replaced range is bytes 8192 to 12287, so the file must be well beyond it. The
         // start of the file stays intact, which lets SQLite still recognise the format and fail
         // later, on the content.
         ASSERT_GT(bytes.size(), 4u * 4096);
         bytes.replace(2 * 4096, 4096, std::string(4096, '\xa5'));
         d.Write(DbName, bytes);
       },
       ""},
      {"not a database", [](const TempDir& d) { d.Write(DbName, std::string(5000, 'z')); },
       "not an SQLite database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir caseDir;
    WriteSave(caseDir);
    // Read from a reopened store, so the expected values are those that reached the file. The
    // temporary store is closed again before the damage is done.
    const auto saved = Values(*SqlitePrefStore::Open(caseDir.Path()));
    c.damage(caseDir);
    Debug::ClearEntries();

    auto store = SqlitePrefStore::Open(caseDir.Path());
    EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::Restored);
    EXPECT_TRUE(store->IsDurable());
    EXPECT_EQ(Values(*store), saved);
    EXPECT_TRUE(fs::exists(store->MovedAsidePath()));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, std::string("prefs: cannot read the store ") +
                                                     caseDir.File(DbName) + ": " + c.error));
    bw::test::ExpectError("prefs: kept the unreadable store as " + store->MovedAsidePath() +
                          " and restored its last sound copy");
    bw::test::AllowErrors("prefs: cannot read the store");
    // The restored file plays on like any other.
    store->SetString("Gold", "1");
    // Closing commits the new Gold before the file is opened again. Without it the second store
    // would not see the change.
    store.reset();
    auto reopened = SqlitePrefStore::Open(caseDir.Path());
    EXPECT_EQ(reopened->TakeNotice(), PrefStore::Notice::None);
    EXPECT_EQ(reopened->GetString("Gold"), "1");
  }
}

TEST_F(SaveCopyTest, TheCopyFollowsEveryFewMinutesOfPlay) {
  auto store = SqlitePrefStore::Open(dir.Path());
  store->SetString("Gold", "1");
  // This tick commits Gold = "1" and brings the copy up to date. The shorter tick below commits
  // "2" to the main file but leaves the copy at "1".
  store->Tick(SqlitePrefStore::BackupSeconds);
  store->SetString("Gold", "2");
  store->Tick(SqlitePrefStore::AutoCommitSeconds);
  // The game is killed now: its file and journal are what a restart finds.
  TempDir killed;
  // Taken while the store is still open, because closing it would commit and tidy up. The latest
  // commit may still sit in the -wal file, so that has to go along with the database.
  for (const std::string& name : {DbName, DbName + "-wal", CopyName}) killed.Write(name, dir.Read(name));
  Exec(killed.File(DbName), "UPDATE prefs SET value = '5' WHERE key = 'Gold'");
  auto restored = SqlitePrefStore::Open(killed.Path());
  EXPECT_EQ(restored->TakeNotice(), PrefStore::Notice::Restored);
  // "1" can come just from the copy: the main file held "2" before the change and "5" after it.
  EXPECT_EQ(restored->GetString("Gold"), "1");
  bw::test::ExpectError("and restored its last sound copy");
  bw::test::ExpectError("the values do not match their checksum");
}

TEST_F(SaveCopyTest, WithoutASoundCopyAFreshGameStarts) {
  WriteSave(dir);
  // With the copy changed as well, neither file matches its checksum, so there is nothing left to
  // restore.
  Exec(dir.File(CopyName), "UPDATE prefs SET value = '7' WHERE key = 'Gold'");
  Exec(dir.File(DbName), "UPDATE prefs SET value = '8' WHERE key = 'Gold'");
  auto store = SqlitePrefStore::Open(dir.Path());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::Fresh);
  EXPECT_TRUE(store->Keys().empty());
  // The unusable copy stays on disk and is not deleted.
  EXPECT_TRUE(fs::exists(dir.File(CopyName)));
  bw::test::ExpectError("prefs: the copy " + dir.File(CopyName) +
                        " cannot be used either: the values do not match their checksum");
  bw::test::ExpectError("and started a fresh one");
  bw::test::ExpectError("the values do not match their checksum");
}

TEST_F(SaveCopyTest, ASaveFromBeforeChecksumsLoadsAndGetsOne) {
  Exec(dir.File(DbName),
       "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
       "value) "
       "WITHOUT ROWID; INSERT INTO prefs VALUES('Grade', 0, 3), ('Gold', 2, '100'), ('Volume', 1, 0.25);");
  {
    // The test changes nothing here, so opening and closing the store is enough to give the old
    // file its checksum and its first copy. The kinds 0, 1 and 2 in the rows above read back as
    // int, float and string.
    auto store = SqlitePrefStore::Open(dir.Path());
    EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::None);
    EXPECT_EQ(store->GetInt("Grade"), 3);
    EXPECT_EQ(store->GetString("Gold"), "100");
    EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
  }
  // From now on a change behind the game's back is found.
  Exec(dir.File(DbName), "UPDATE prefs SET value = 4 WHERE key = 'Grade'");
  auto store = SqlitePrefStore::Open(dir.Path());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::Restored);
  // The 3 comes from the copy made during the first opening, as the file itself now says 4.
  EXPECT_EQ(store->GetInt("Grade"), 3);
  bw::test::ExpectError("the values do not match their checksum");
  bw::test::ExpectError("and restored its last sound copy");
}

// A single flipped bit anywhere in a played save either changes nothing the
// game reads or is found: no value changes or goes in silence.
TEST_F(SaveCopyTest, NoFlippedBitChangesAValueUnnoticed) {
  WriteSave(dir);
  const auto saved = Values(*SqlitePrefStore::Open(dir.Path()));
  const std::string file = dir.Read(DbName);
  const std::string copy = dir.Read(CopyName);
  // No journal is left after closing, so the database file alone holds the whole save and can be
  // damaged by itself.
  ASSERT_FALSE(fs::exists(dir.File(DbName + "-wal")));
  bw::test::AllowErrors("prefs: ");
  // A fixed seed makes each run flip the same bits, so a reported byte can be found again.
  std::mt19937 random(23);
  // Both ends are included, hence size() - 1.
  std::uniform_int_distribution<size_t> offset(0, file.size() - 1);
  // Counts the flips the store noticed, so the test cannot pass merely because every flip fell on
  // unused bytes.
  int found = 0;
  for (int flip = 0; flip < 200; ++flip) {
    size_t at = offset(random);
    std::string damaged = file;
    // The bit moves on with each flip: flip 10 toggles bit 10 % 8 = 2, which is mask 4.
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << (flip % 8)));
    TempDir flipped;
    flipped.Write(DbName, damaged);
    flipped.Write(CopyName, copy);
    Debug::ClearEntries();
    auto store = SqlitePrefStore::Open(flipped.Path());
    // A flipped format version may also make the file one to read only.
    PrefStore::Notice notice = store->TakeNotice();
    EXPECT_NE(notice, PrefStore::Notice::Fresh) << "byte " << at;
    // Holds whether the values came from the flipped file or from the copy.
    EXPECT_EQ(Values(*store), saved) << "byte " << at;
    found += notice != PrefStore::Notice::None;
  }
  // Most of a small save is its values and their index.
  EXPECT_GT(found, 50);
}

TEST_F(SaveCopyTest, AReadOnlySaveIsPlayedWithoutWritingIt) {
  WriteSave(dir, 3);
  const std::string file = dir.Read(DbName);
  // The folder stays writable for the child's other user, so the file's own rights are the one
  // thing that stops a write.
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(dir.File(DbName), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The body runs in a forked child, and just its success comes back. The checks on the files
  // follow in the parent, once the child has ended.
  EXPECT_TRUE(RunWithoutWriteRights([&] {
    auto store = SqlitePrefStore::Open(dir.Path());
    EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::ReadOnly);
    EXPECT_FALSE(store->IsDurable());
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(store->GetString("Gold"), "123456789");
    // The change lives in memory: it reads back at once, while Flush reports that it was not
    // saved.
    store->SetString("Gold", "1");
    EXPECT_EQ(store->GetString("Gold"), "1");
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "prefs: " + dir.File(DbName) + " is read-only"));
    for (const LogEntry& e : Debug::Entries()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
  }));
  EXPECT_EQ(dir.Read(DbName), file);
  // A save that cannot be written is not a damaged one, so it must not have been set aside.
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

TEST_F(SaveCopyTest, AFolderThatTakesNoFilesPlaysInMemoryAndSaysSo) {
  fs::create_directory(dir.File("data"));
  // The child may run as another user, who must be able to pass through the outer folder to reach
  // "data".
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(dir.File("data"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
  EXPECT_TRUE(RunWithoutWriteRights([&] {
    auto store = SqlitePrefStore::Open(dir.File("data"));
    EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::MemoryOnly);
    EXPECT_FALSE(store->IsDurable());
    EXPECT_TRUE(
        Debug::Contains(LogLevel::Error, "prefs: cannot create the store " + dir.File("data/" + DbName)));
    // There was no earlier file, so failing to create one must not be reported as damage.
    EXPECT_FALSE(Debug::Contains(LogLevel::Error, "kept the unreadable store"));
    EXPECT_FALSE(Debug::Contains(LogLevel::Error, "cannot read the store"));
  }));
  EXPECT_TRUE(fs::is_empty(dir.File("data")));
}

}  // namespace
