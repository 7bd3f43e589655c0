// The real executable on bad input, one row per damage: a table, a resource or a save
// value broken, or a console line no player should type. Each run must log the line
// the row names and still be playing: on the main screen, answering, exiting cleanly.
// To add a damage, add a row to BadInputs().
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process_log.h"
#include "support/log_oracle.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

// One file of a copy of the resource root changed: `find` replaced by `replace` (its
// first occurrence), or the whole file when `find` is empty.
struct FileEdit {
  std::string path;
  std::string find;
  std::string replace;
};

struct BadInput {
  const char* name;
  std::vector<FileEdit> files;
  // Console lines of a run before, on the same save, that damage it.
  std::string saveDamage;
  // Console lines of the checked run (a `state` and `quit` follow).
  std::string commands;
  // A line the checked run logs; an error line is declared to the log oracle.
  std::string logged;
  bool error = true;
  // Text the checked run answers on its console, when the row names one.
  std::string answer = {};
  // Error lines that follow from the first, as a window that cannot be built.
  std::vector<std::string> followUps = {};
};

// A row error of the table loader.
std::string RowError(const std::string& rowClass, int line, const std::string& field,
                     const std::string& cell) {
  return "表\"" + rowClass + "\"：第" + std::to_string(line) + "行第" + field + "列数据填写错误: " + cell;
}

// A value the start-up mends, and the warning it logs.
std::string Mended(const std::string& key, const std::string& was, const std::string& now) {
  return "LocalSave: \"" + key + "\" held " + was + ", which cannot be; set to " + now;
}

// Text nesting `open` ... `close` `depth` deep around `leaf`.
std::string Nested(int depth, const std::string& open, const std::string& leaf, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += leaf;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Rows are numbered from 3 in file order: floor 2 is on line 4, research 11 and product 1 on line 3.
const std::vector<BadInput>& BadInputs() {
  static const std::vector<BadInput> rows = {
      {"FloorUnlockTimeFarBelowZero",
       {{"refdata/floor.txt", "\n2\t1\t3\t1\t1\t1", "\n2\t1\t3\t-999999991\t1\t1"}},
       "",
       "",
       RowError("RefFloor", 4, "UnlockTime", "-999999991")},
      {"FloorUnlockTimeMinusOne",
       {{"refdata/floor.txt", "\n2\t1\t3\t1\t1\t1", "\n2\t1\t3\t-1\t1\t1"}},
       "",
       "unlock 1\nnewfloor-ok\naddcash 100000\nunlock 2\n",
       RowError("RefFloor", 4, "UnlockTime", "-1"),
       true,
       "state=Unlock level=1"},
      {"FloorAttackMulLowestInt",
       {{"refdata/floor.txt", "\n2\t1\t3\t1\t1\t1", "\n2\t1\t3\t1\t1\t-2147483648"}},
       "",
       "",
       RowError("RefFloor", 4, "AttackMul", "-2147483648")},
      {"FloorTextInANumberColumn",
       {{"refdata/floor.txt", "\n2\t1\t3\t1\t1\t1", "\n2\t1\t3\t1\tstrong\t1"}},
       "",
       "",
       RowError("RefFloor", 4, "AttackBase", "strong")},
      {"FloorRowCutShort",
       {{"refdata/floor.txt", "\n2\t1\t3\t1\t1\t1", "\n2\t1\t3\t1\t1"}},
       "",
       "",
       RowError("RefFloor", 4, "AttackMul", "")},
      {"ResearchGrindRateNaN",
       {{"refdata/upgrade.txt", "ConveyorSpeed\t10\t1\n", "ConveyorSpeed\t10\tnan\n"}},
       "",
       "",
       RowError("RefUpgrade", 3, "GrindRate", "nan")},
      {"ResearchGrindRateNegative",
       {{"refdata/upgrade.txt", "ConveyorSpeed\t10\t1\n", "ConveyorSpeed\t10\t-1\n"}},
       "",
       "",
       RowError("RefUpgrade", 3, "GrindRate", "-1")},
      {"ProductCountZero",
       {{"refdata/product.txt", "\n1\t1\t2\t1\n", "\n1\t1\t0\t1\n"}},
       "",
       "",
       RowError("RefProduct", 3, "Count", "0")},
      {"BoostTimeMinusOne",
       {{"refdata/boost.txt", "\tBoost_x2\t2\t14400\t", "\tBoost_x2\t2\t-1\t"}},
       "",
       "",
       RowError("RefBoost", 3, "Time", "-1")},
      {"AchievementDifficultyNaN",
       {{"refdata/achievement.txt", "level 1\t1\t5\t2\t1\n", "level 1\t1\t5\t2\tNaN\n"}},
       "",
       "",
       RowError("RefAchievement", 3, "Difficulty", "NaN")},
      // A text key first, so the value keeps the kind cash is saved as.
      {"SavedCashNaN", {}, "set Gold x\nset Gold nan\n", "", Mended("Gold", "nan", "0"), false},
      {"SavedResetCountPastTheFloors",
       {},
       "set RESET_COUNT_1_1 99999\n",
       "",
       Mended("RESET_COUNT_1_1", "99999", "1"),
       false},
      {"SavedFloorLevelLowestInt",
       {},
       "set FACTORY_LEVEL_1_1 -2147483648\n",
       "",
       Mended("FACTORY_LEVEL_1_1", "-2147483648", "0"),
       false},
      {"SavedArmLevelLargestInt",
       {},
       "set ROBOTIC_LEVEL_1 2147483647\n",
       "",
       Mended("ROBOTIC_LEVEL_1", "2147483647", "20"),
       false},
      {"SavedHiresPastTheCeos",
       {},
       "set HireCEOCount 99999\n",
       "",
       Mended("HireCEOCount", "99999", "8"),
       false},
      {"SavedLanguageWithNoTexts", {}, "set CurLanguage 99\n", "", Mended("CurLanguage", "99", "10"), false},
      {"WindowTemplateNested20000Deep",
       {{"ui/Win_TopDataWindow.json", "", Nested(20000, R"({"children": [)", "{}", "]}")}},
       "",
       "",
       "Win_TopDataWindow.json: bad JSON: nested deeper than 256 levels",
       true,
       "",
       {"Failed UIPrb_Local from ui/Win_TopDataWindow", "无法获得窗口TopDataWindow资源！",
        "open window fail window is null TopDataWindow"}},
      {"UnknownCommandOfAMegabyteWithControlCharacters",
       {},
       "",
       "\x1b[2J" + std::string(1'000'000, 'x') + "\x07\n",
       "",
       false,
       "error: unknown command \"\\x1b[2J" + std::string(76, 'x') + "...\" (try help)\n"},
  };
  return rows;
}

// Test names and failure reports name the row.
void PrintTo(const BadInput& row, std::ostream* out) { *out << row.name; }

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BadInputTest : public testing::TestWithParam<BadInput> {
 protected:
  void SetUp() override { dir = bw::test::FreshTestDir("bw_bad_input_"); }
  void TearDown() override { fs::remove_all(dir); }

  // The resource root with the row's edits: folders holding an edited file are copied,
  // the others linked.
  fs::path Resources(const std::vector<FileEdit>& edits) {
    const fs::path root = dir / "assets";
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(BW_ASSETS_DIR)) {
      const std::string name = entry.path().filename().string();
      bool edited = false;
      for (const FileEdit& edit : edits) edited |= fs::path(edit.path).begin()->string() == name;
      if (edited)
        fs::copy(entry.path(), root / name, fs::copy_options::recursive);
      else
        fs::create_symlink(entry.path(), root / name);
    }
    for (const FileEdit& edit : edits) {
      std::string text = ReadAll(root / edit.path);
      if (edit.find.empty()) {
        text = edit.replace;
      } else {
        const std::size_t at = text.find(edit.find);
        EXPECT_NE(at, std::string::npos) << edit.path << " no longer holds the text to damage";
        if (at != std::string::npos) text.replace(at, edit.find.size(), edit.replace);
      }
      std::ofstream(root / edit.path, std::ios::binary | std::ios::trunc) << text;
    }
    return root;
  }

  bw::test::ShellRun Run(const fs::path& resources, const std::string& commands) {
    return bw::test::RunConsoleGame(std::string(BW_EXECUTABLE) + " --assets " + resources.string(), dir,
                                    dir / "save", commands);
  }

  fs::path dir;
};

TEST_P(BadInputTest, LogsItsLineAndGoesOnPlaying) {
  const BadInput& row = GetParam();
  if (row.error) bw::test::ExpectError(row.logged);
  for (const std::string& line : row.followUps) bw::test::ExpectError(line);
  const fs::path resources = Resources(row.files);
  if (!row.saveDamage.empty()) {
    ASSERT_EQ(Run(resources, row.saveDamage + "quit\n").exitCode, 0);
  }
  const bw::test::ShellRun run = Run(resources, row.commands + "frames 30\nstate\nquit\n");
  EXPECT_NE(ReadAll(dir / "stderr.txt").find(row.logged), std::string::npos) << row.logged;
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("\"gameState\":\"Main\""), std::string::npos) << run.out;
  if (!row.answer.empty()) {
    EXPECT_NE(run.out.find(row.answer), std::string::npos) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Damage, BadInputTest, testing::ValuesIn(BadInputs()),
                         [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace
