/*
 * Checks that the SQLite store gives back after a restart what was committed before it. Writes
 * gather in memory until Flush, a Tick that completes the commit period, or the store's
 * destruction puts them in the file. Most tests write through one store and read through another
 * on the same folder; the second knows just the file, so it stands for a restart. Other tests
 * cover a file locked by someone else, which leaves the store in memory, and the choice of the
 * data folder.
 */
#include "engine/prefs/sqlite_pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/log/debug.h"
#include "support/log_oracle.h"
#include "temp_dir.h"

using namespace bw::engine;

namespace {

class SqlitePrefStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearEntries();
  }
  // Every call makes a new store on the same folder. Used as a temporary, as in
  // Open()->SetInt(...), it is closed at the end of the statement, which commits the write.
  std::unique_ptr<SqlitePrefStore> Open() { return SqlitePrefStore::Open(dir.Path()); }

  TempDir dir;
};

TEST_F(SqlitePrefStoreTest, ValuesAndKindsSurviveARestart) {
  // The edges of each kind. "Gold" and "gold" must stay two keys, and "Bytes" holds a NUL and
  // bytes that are not valid UTF-8, so its length must not be taken from the first NUL.
  const std::pair<const char*, PrefValue> cases[] = {
      {"Grade", int32_t{7}},
      {"Min", std::numeric_limits<int32_t>::min()},
      {"Max", std::numeric_limits<int32_t>::max()},
      {"Volume", 0.1f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Huge", -std::numeric_limits<float>::infinity()},
      {"Gold", std::string("123456789012345678")},
      // Text that looks like a number stays text, and an int that could be a float stays an int.
      {"Diamond", std::string("5")},
      {"WholeFloat", 3.0f},
      {"Empty", std::string()},
      {"Bytes", std::string("a\0b\xff\xe2\x82\xac", 6)},
      {"gold", int32_t{1}},
  };
  {
    auto store = Open();
    ASSERT_TRUE(store->IsDurable());
    for (const auto& [key, value] : cases) store->Set(key, value);
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::None);
  // The count catches a key that was added, or two that were merged; the loop below would miss an
  // extra one.
  EXPECT_EQ(store->Keys().size(), std::size(cases));
  for (const auto& [key, value] : cases) {
    const PrefValue* read = store->Find(key);
    ASSERT_NE(read, nullptr) << key;
    EXPECT_EQ(*read, value) << key;
  }
  // A kind survives, so reading it as another kind gives the default.
  EXPECT_EQ(store->GetInt("Diamond", -1), -1);
  EXPECT_EQ(store->GetFloat("Grade", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("Volume", "none"), "none");
}

TEST_F(SqlitePrefStoreTest, NaNFloatSurvivesARestart) {
  // Kept out of the table above because NaN is not equal to itself. SQLite also turns a NaN real
  // into NULL, so the value needs care on its way through. The default 1.0 below would show a lost
  // key.
  Open()->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(Open()->GetFloat("f", 1.0f)));
}

TEST_F(SqlitePrefStoreTest, OverwriteAndDeletesAreCommitted) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Flush());
    // The new value has another kind than the committed one, so kind and value must be replaced
    // together.
    store->SetString("a", "one");
    store->DeleteKey("b");
    // Deleting a key that was never there must not spoil the commit.
    store->DeleteKey("missing");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = Open();
    EXPECT_EQ(store->GetString("a"), "one");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
    // Deleting everything and writing again in one commit keeps only the new write.
    store->DeleteAll();
    store->SetInt("d", 4);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"d"});
    ASSERT_TRUE(store->Flush());
  }
  auto store = Open();
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"d"});
}

TEST_F(SqlitePrefStoreTest, DeletedThenRewrittenKeyIsKept) {
  {
    auto store = Open();
    // Committed first, so that the delete below concerns a row that is really in the file. If the
    // pending delete were applied after the new write, the key would be gone after the restart.
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("k", 2);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_EQ(Open()->GetInt("k"), 2);
}

TEST_F(SqlitePrefStoreTest, WritesReachTheFileOnlyAtACommit) {
  auto store = Open();
  store->SetInt("k", 1);
  EXPECT_TRUE(store->HasUncommittedChanges());
  EXPECT_EQ(store->GetInt("k"), 1);
  // A second connection sees what a restart after a kill would see.
  EXPECT_FALSE(Open()->HasKey("k"));
  ASSERT_TRUE(store->Flush());
  EXPECT_FALSE(store->HasUncommittedChanges());
  EXPECT_EQ(Open()->GetInt("k"), 1);
}

TEST_F(SqlitePrefStoreTest, TickCommitsEveryTenSecondsOfPlay) {
  auto store = Open();
  store->SetInt("k", 1);
  // 99 steps of 0.1 give about 9.9 seconds, just short of the period.
  for (int i = 0; i < 99; ++i) store->Tick(0.1);
  EXPECT_TRUE(store->HasUncommittedChanges());
  // Frame times that are not a forward step are ignored, not accumulated.
  store->Tick(-5.0);
  store->Tick(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(store->HasUncommittedChanges());
  // Brings the total to about 10.01. The extra 0.01 covers the rounding in the many 0.1 steps. Had
  // the -5.0 counted, the total would be near 5 and nothing would be committed; a NaN in the sum
  // would stop every later comparison from succeeding.
  store->Tick(0.11);
  EXPECT_FALSE(store->HasUncommittedChanges());
  EXPECT_EQ(Open()->GetInt("k"), 1);

  // The period restarts at each tick commit.
  store->SetInt("k", 2);
  // Were the old total of about 10 carried over, this tick would already commit. From zero it
  // reaches 9.9, and the next one 10.1.
  store->Tick(9.9);
  EXPECT_TRUE(store->HasUncommittedChanges());
  store->Tick(0.2);
  EXPECT_FALSE(store->HasUncommittedChanges());
  EXPECT_EQ(Open()->GetInt("k"), 2);
}

// What the owner writes back just before a tick commit goes into that same
// commit, and nothing is written back between commits.
PrefStore* writeBackStore = nullptr;
// The callback takes no arguments, so it finds its store and its count in these globals. A test
// must set both before ticking.
int writeBacks = 0;
void WriteBackPile() {
  ++writeBacks;
  writeBackStore->SetString("Pile", std::to_string(writeBacks));
}

TEST_F(SqlitePrefStoreTest, TickWritesBackJustBeforeItsCommit) {
  auto store = Open();
  writeBackStore = store.get();
  writeBacks = 0;
  store->SetInt("Gold", 5);
  store->Tick(9.9, WriteBackPile);
  EXPECT_EQ(writeBacks, 0);
  EXPECT_FALSE(Open()->HasKey("Gold"));
  store->Tick(0.2, WriteBackPile);
  EXPECT_EQ(writeBacks, 1);
  // The callback's own SetString must be covered by the commit too; run after it, "Pile" would
  // still be pending here.
  EXPECT_FALSE(store->HasUncommittedChanges());
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("Gold"), 5);
  EXPECT_EQ(reopened->GetString("Pile"), "1");
  // Cleared before the store goes out of scope, so no dangling pointer is left behind.
  writeBackStore = nullptr;
}

TEST_F(SqlitePrefStoreTest, StoreInUseByAnotherProcessIsLeftAlone) {
  Open()->SetInt("Grade", 3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File(SqlitePrefStore::FileName).c_str(), &other), SQLITE_OK);
  // Keeps the file locked through a second connection until the COMMIT below, as another running
  // game would.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  auto store = Open();
  EXPECT_FALSE(store->IsDurable());
  // A locked file is not a damaged one, so it must stay where it is.
  EXPECT_TRUE(store->MovedAsidePath().empty());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::MemoryOnly);
  bw::test::ExpectError("is in use by another process");
  store->SetInt("Grade", 9);
  EXPECT_FALSE(store->Flush());
  // Destroyed while the lock is still held; the 9 is dropped and the file keeps its 3.
  store.reset();

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Open()->GetInt("Grade"), 3);
}

TEST(SqlitePrefStoreDataDirTest, DefaultFollowsXdgThenHome) {
  TempDir dir;
  const char* oldXdg = getenv("XDG_DATA_HOME");
  const char* oldHome = getenv("HOME");
  // Copied, because setenv may invalidate what getenv returned. Afterwards the old pointers serve
  // just to tell unset from empty.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
  EXPECT_EQ(SqlitePrefStore::DefaultDataDir(), dir.File("xdg/beltworks"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("xdg/beltworks")));

  // A relative XDG path is not valid and falls back to HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  setenv("HOME", dir.Path().c_str(), 1);
  EXPECT_EQ(SqlitePrefStore::DefaultDataDir(), dir.File(".local/share/beltworks"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File(".local/share/beltworks")));

  // A variable that was not set is removed again, not set to an empty string, so later tests see
  // the environment unchanged.
  oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
