// Every key a played save holds has a row in the table of saved keys' sound ranges, so
// start-up can mend any value of it that cannot occur.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "features/saved_key_table.h"
#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

// The console lines of a short game that touches every kind of saved value.
constexpr const char* kPlay =
    "guide skip\naddcash 1000000000000000\nadddiamond 100000\naddstar 100000\n"
    "unlock 1\nnewfloor-ok\nupgrade 1\narm 1\nunlock 2\nskip 2 diamond\nnewfloor-ok\n"
    "research 11\nresearch 16\nhire\nceo 1\nbuy 1\nbuy 11\ncollect\nadvance 200\nquit\n";

std::set<std::string> SavedKeys(const fs::path& save) {
  std::set<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &query, nullptr) == SQLITE_OK)
      while (sqlite3_step(query) == SQLITE_ROW)
        keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return keys;
}

TEST(SavedKeysTest, EveryKeyOfAPlayedSaveHasASoundRange) {
  const fs::path dir = bw::test::FreshTestDir("bw_saved_keys_");
  ASSERT_EQ(bw::test::RunConsoleGame(BW_EXECUTABLE, dir, dir / "save", kPlay).exitCode, 0);
  const std::set<std::string> keys = SavedKeys(dir / "save" / "prefs.sqlite");
  // Enough of a game to hold floors, research, CEOs, boosts and achievements.
  EXPECT_GT(keys.size(), 40u);
  // Their owners read these and log a damaged value themselves: the clock's last date
  // text, the settings' switches (any other value reads as on) and the mission slots and
  // states (a slot that cannot be is dropped).
  const std::string ownersCheck[] = {"LAST_DATE_TIME", "OpenMusic",      "OpenVirate",
                                     "OpenSound",      "MissionCur_",    "MissionTarget_",
                                     "MissionType_",   "MissionDataID_", "MissionState_"};
  for (const std::string& key : keys) {
    const bool owners = std::any_of(std::begin(ownersCheck), std::end(ownersCheck),
                                    [&](const std::string& start) { return key.starts_with(start); });
    if (!owners) {
      EXPECT_NE(bw::SavedKeyTable::RowOf(key), nullptr) << key;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
