// A process killed in the middle of writing must leave a store that opens
// with exactly the state of its last finished commit, and a copy that
// restores one whole commit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/debug.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "support/log_oracle.h"
#include "temp_dir.h"

using namespace bw::engine;

namespace {

constexpr int Slots = 200;

std::string SlotKey(int slot) { return "Slot_" + std::to_string(slot); }

// Each step writes "Step" and rewrites every slot, so any mix of two commits shows.
[[noreturn]] void WriteForever(const std::string& dataDir, int reportFd) {
  auto store = SqlitePrefStore::Open(dataDir);
  for (int32_t step = 1;; ++step) {
    store->SetInt("Step", step);
    for (int slot = 0; slot < Slots; ++slot)
      store->SetString(SlotKey(slot), std::to_string(step * 1000 + slot));
    store->SetFloat("Ratio", static_cast<float>(step) / 4.0f);
    store->Tick(2.5);
    if (!store->HasUncommittedChanges() && write(reportFd, &step, sizeof step) != sizeof step) _exit(2);
  }
}

TEST(KillTest, KilledWriterLeavesItsLastCommit) {
  Debug::SetEchoToStderr(false);
  TempDir dir;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteForever(dir.Path(), fds[1]);
  }
  close(fds[1]);

  int32_t committed = 0;
  for (int reports = 0; reports < 40; ++reports)
    ASSERT_EQ(read(fds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = SqlitePrefStore::Open(dir.Path());
  ASSERT_TRUE(store->IsDurable());
  EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::None);
  int32_t step = store->GetInt("Step", -1);
  EXPECT_GE(step, committed);
  // Commits happen every fourth step; a later step would mean a torn commit.
  EXPECT_EQ(step % 4, 0) << step;
  EXPECT_EQ(store->GetFloat("Ratio", -1.0f), static_cast<float>(step) / 4.0f);
  for (int slot = 0; slot < Slots; ++slot)
    EXPECT_EQ(store->GetString(SlotKey(slot)), std::to_string(step * 1000 + slot)) << slot;
  store.reset();

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File(SqlitePrefStore::FileName).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

// Each step commits and refreshes the copy, so kills land inside the copying too.
[[noreturn]] void CopyForever(const std::string& dataDir, int reportFd) {
  auto store = SqlitePrefStore::Open(dataDir);
  for (int32_t step = 1;; ++step) {
    store->SetInt("Step", step);
    for (int slot = 0; slot < Slots; ++slot)
      store->SetString(SlotKey(slot), std::to_string(step * 1000 + slot));
    store->Tick(SqlitePrefStore::BackupSeconds);
    if (write(reportFd, &step, sizeof step) != sizeof step) _exit(2);
  }
}

TEST(KillTest, AWriterKilledWhileCopyingLeavesASoundCopy) {
  Debug::SetEchoToStderr(false);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      CopyForever(dir.Path(), fds[1]);
    }
    close(fds[1]);
    int32_t step = 0;
    for (int reports = 0; reports < 5 + round; ++reports)
      ASSERT_EQ(read(fds[0], &step, sizeof step), static_cast<ssize_t>(sizeof step));
    usleep(static_cast<useconds_t>(round * 1500));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(fds[0]);

    // The file lost: what comes back is one whole step from the copy.
    dir.Write(SqlitePrefStore::FileName, "lost");
    auto store = SqlitePrefStore::Open(dir.Path());
    EXPECT_EQ(store->TakeNotice(), PrefStore::Notice::Restored);
    int32_t copied = store->GetInt("Step", -1);
    EXPECT_GE(copied, step);
    for (int slot = 0; slot < Slots; ++slot)
      EXPECT_EQ(store->GetString(SlotKey(slot)), std::to_string(copied * 1000 + slot)) << slot;
    bw::test::ExpectError("and restored its last sound copy");
    bw::test::ExpectError("not an SQLite database");
  }
}

}  // namespace
