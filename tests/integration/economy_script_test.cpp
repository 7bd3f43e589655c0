// Plays the first minutes of a fresh game through the console of the real
// executable with the shipped tables, and checks every price and income
// against the formulas, worked out here from the floor table itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process_log.h"

namespace {

using Json = nlohmann::json;

struct FloorRow {
  int grindRate = 0;
  int unlockMinutes = 0;
  int attackBase = 0;
  int attackMul = 0;
};

// The shipped floor table, read with a plain reader of its own: line 1 is a
// comment, line 2 the column names, then one floor per line.
std::map<int, FloorRow> ReadFloorTable() {
  std::ifstream in(std::filesystem::path(BW_ASSETS_DIR) / "refdata" / "floor.txt");
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  auto split = [](const std::string& text) {
    std::vector<std::string> cells;
    std::stringstream ss(text);
    std::string cell;
    while (std::getline(ss, cell, '\t')) cells.push_back(cell);
    return cells;
  };
  std::vector<std::string> header = split(line);
  auto column = [&](const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  // Whole minutes: a cell that is not a whole number reads 0, as the game reads it.
  auto whole = [](const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789\r") != std::string::npos) return 0;
    return std::stoi(text);
  };
  std::map<int, FloorRow> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> cells = split(line);
    if (cells.size() < header.size()) continue;
    rows[std::stoi(cells[column("FloorID")])] = {
        std::stoi(cells[column("GrindRate")]), whole(cells[column("UnlockTime")]),
        std::stoi(cells[column("AttackBase")]), std::stoi(cells[column("AttackMul")])};
  }
  return rows;
}

// The economy's formulas for factory 1 of a new player (no research, CEO,
// achievement, reset or boost), with single precision where the game uses it.
struct Formulas {
  std::map<int, FloorRow> table;

  double UnlockCost(int id) const {
    if (id == 1) return 0;
    float balance = static_cast<float>(table.at(id - 1).grindRate) * 3.0f + 1.0f;
    return std::pow(10.0, id + 1) * 2 * static_cast<double>(balance);
  }
  double UpgradeCost(int id, int level) const {
    return std::pow(10.0, id) * 4 * table.at(id).grindRate * 3.0 * level;
  }
  static double Gain(int id, int level) {
    float levelTerm = static_cast<float>(level - 1) * 7.0f + 10.0f;
    return std::pow(10.0, id - 1) * static_cast<double>(levelTerm) * static_cast<double>(1.6f);
  }
  static float ProductTime(int level) { return 1.0f / (1.0f + 0.05f * static_cast<float>(level)); }
  static float ArmTime(int armLevel) { return 4.0f - 0.1f * static_cast<float>(armLevel); }
  static double ArmCost(int armLevel) { return std::pow(4.0, armLevel) * 4 * 3.0 * armLevel; }
  static double Income(int id, int level, int armLevel) {
    return Gain(id, level) / static_cast<double>(ProductTime(level) * ArmTime(armLevel));
  }
};

std::vector<std::string> RunScript(const std::vector<std::string>& commands,
                                   const std::filesystem::path& dir) {
  std::ofstream script(dir / "script.txt");
  for (const std::string& command : commands) script << command << '\n';
  script.close();
  bw::test::ShellRun r = bw::test::RunGame(std::string(BW_EXECUTABLE) + " --headless --data-dir " +
                                               dir.string() + " --script " + (dir / "script.txt").string(),
                                           dir / "stderr.txt");
  return bw::test::AnswerLines(r.out);
}

// "ok paid=8000 state=..." -> 8000
double Field(const std::string& answer, const std::string& name) {
  size_t at = answer.find(name + "=");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << name << " in: " << answer;
    return NAN;
  }
  return std::stod(answer.substr(at + name.size() + 1));
}

TEST(EconomyScript, FreshPlayerBuysTheFirstFloorsAtTheTablesPrices) {
  Formulas f{ReadFloorTable()};
  ASSERT_TRUE(f.table.count(1) && f.table.count(2) && f.table.count(3));
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_economy_script_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  // Waiting out a build: jump the wall clock, then run frames for the once-a-second check.
  auto waitBuild = [](int minutes, std::vector<std::string>& s) {
    s.push_back("clock +" + std::to_string(minutes * 60));
    s.push_back("advance 2");
  };
  const int m1 = f.table.at(1).unlockMinutes, m2 = f.table.at(2).unlockMinutes;
  const double spend = f.ArmCost(1) + f.ArmCost(2) + f.UpgradeCost(1, 1) + f.UpgradeCost(1, 2) +
                       f.UpgradeCost(1, 3) + f.UpgradeCost(1, 4) + f.UnlockCost(2) * (m2 > 0 ? 2 : 1) +
                       f.UpgradeCost(2, 1);
  std::vector<std::string> s = {"state", "unlock 1"};
  if (m1 > 0) waitBuild(m1, s);  // the free first floor opens by itself
  size_t firstOk = s.size();
  s.insert(s.end(), {"newfloor-ok", "guide", "collect", "addcash " + std::to_string(spend + 7), "arm 1",
                     "arm 1", "upgrade 1", "upgrade 1", "upgrade 1", "upgrade 1", "unlock 2"});
  size_t secondUnlock = s.size() - 1;
  if (m2 > 0) {
    waitBuild(m2, s);
    s.push_back("unlock 2");
  }
  s.insert(s.end(), {"newfloor-ok", "upgrade 2", "state", "quit"});

  std::vector<std::string> out = RunScript(s, dir);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(out.size(), s.size()) << "one answer per command";
  auto answer = [&](size_t i) { return out[i]; };

  Json fresh = Json::parse(answer(0));
  EXPECT_EQ(fresh["cash"], 0.0);
  EXPECT_EQ(fresh["guide"], 0);
  EXPECT_EQ(fresh["currentFactory"], 1);
  EXPECT_EQ(fresh["totalPerSecondIncome"], 0.0);
  const Json& freshFloors = fresh["factories"][0]["floors"];
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(freshFloors[id - 1]["state"], "Lock") << id;
    EXPECT_EQ(freshFloors[id - 1]["unlockCost"], f.UnlockCost(id)) << id;
  }
  EXPECT_EQ(fresh["factories"][0]["arm"]["upgradeCost"], f.ArmCost(1));

  EXPECT_EQ(Field(answer(1), "paid"), 0);
  EXPECT_EQ(answer(firstOk), "ok floor=1 waiting=0");
  EXPECT_EQ(answer(firstOk + 1), "1");  // opening a floor finished the tutorial's first step
  double collected = Field(answer(firstOk + 2), "collected");
  // Arm to level 3, floor 1 to level 5, each at the formula's price.
  const double armPaid[] = {f.ArmCost(1), f.ArmCost(2)};
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Field(answer(firstOk + 4 + i), "paid"), armPaid[i]) << i;
  for (int level = 1; level <= 4; ++level) {
    const std::string& a = answer(firstOk + 5 + static_cast<size_t>(level));
    EXPECT_EQ(Field(a, "paid"), f.UpgradeCost(1, level)) << a;
    EXPECT_EQ(Field(a, "level"), level + 1) << a;
  }
  // Floor 2: paid once to start the build and once more to open it.
  EXPECT_EQ(Field(answer(secondUnlock), "paid"), f.UnlockCost(2));
  if (m2 > 0) {
    EXPECT_NE(answer(secondUnlock).find("state=WaitCutDown"), std::string::npos) << answer(secondUnlock);
    EXPECT_EQ(Field(answer(secondUnlock + 3), "paid"), f.UnlockCost(2));
  }
  // The script ends: ... unlock 2, newfloor-ok, upgrade 2, state, quit.
  const size_t last = s.size() - 1;
  EXPECT_NE(answer(last - 4).find("state=Unlock level=1"), std::string::npos) << answer(last - 4);
  EXPECT_EQ(answer(last - 3), "ok floor=2 waiting=0");
  EXPECT_EQ(Field(answer(last - 2), "paid"), f.UpgradeCost(2, 1));
  EXPECT_EQ(answer(last), "ok");

  Json end = Json::parse(answer(last - 1));
  EXPECT_EQ(end["cash"], 7 + collected);
  const Json& factory = end["factories"][0];
  EXPECT_EQ(factory["count"], 2);
  EXPECT_EQ(factory["arm"]["level"], 3);
  EXPECT_EQ(factory["arm"]["produceTime"], static_cast<double>(f.ArmTime(3)));
  EXPECT_EQ(factory["arm"]["upgradeCost"], f.ArmCost(3));
  struct Expected {
    int id, level;
  };
  double income = 0;
  for (Expected e : {Expected{1, 5}, Expected{2, 2}}) {
    const Json& floor = factory["floors"][e.id - 1];
    const FloorRow& row = f.table.at(e.id);
    EXPECT_EQ(floor["state"], "Unlock") << e.id;
    EXPECT_EQ(floor["level"], e.level) << e.id;
    EXPECT_EQ(floor["gain"], f.Gain(e.id, e.level)) << e.id;
    EXPECT_EQ(floor["productTime"], static_cast<double>(f.ProductTime(e.level))) << e.id;
    EXPECT_EQ(floor["upgradeCost"], f.UpgradeCost(e.id, e.level)) << e.id;
    EXPECT_EQ(floor["attack"], row.attackBase + row.attackMul * (e.level - 1)) << e.id;
    income += f.Income(e.id, e.level, 3);
  }
  EXPECT_DOUBLE_EQ(factory["income"].get<double>(), income);
  EXPECT_DOUBLE_EQ(end["totalPerSecondIncome"].get<double>(), income);
  EXPECT_EQ(factory["floors"][2]["state"], "Lock");
  EXPECT_EQ(factory["floors"][2]["unlockCost"], f.UnlockCost(3));
}

}  // namespace
