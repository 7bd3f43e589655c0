// Kills a playing headless game at random moments and restarts it on the same
// data dir, as a phone's system or a power cut would. After every kill the
// save must be intact and one moment of the game that was played: no cash
// kept beside a pile it came from, no pile lost, and at most the seconds since
// the last automatic commit gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/game_process_log.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kFactories = 5;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The store commits every 10 s of play; one `advance 1` step and the clock's
// whole seconds are the slack on top.
constexpr int64_t kMaxSecondsLost = 12;

// What the game shows of the money and the levels bought with it.
struct Moment {
  int64_t clock = 0;
  double cash = 0;
  double star = 0;
  double piles[kFactories] = {};
  std::vector<int> levels;  // floors of factory 1, then its arm
};

Moment FromState(const Json& s) {
  Moment m;
  m.clock = s["clock"].get<int64_t>();
  m.cash = s["cash"].get<double>();
  m.star = s["star"].get<double>();
  for (const Json& f : s["factories"]) {
    int id = f["id"].get<int>();
    if (id >= 1 && id <= kFactories) m.piles[id - 1] = f["coin"].get<double>();
    if (id != 1) continue;
    for (const Json& floor : f["floors"]) m.levels.push_back(floor["level"].get<int>());
    m.levels.push_back(f["arm"]["level"].get<int>());
  }
  return m;
}

// Reads the save as the next start-up would, without changing it.
class SavedGame {
 public:
  explicit SavedGame(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~SavedGame() { sqlite3_close(db_); }
  SavedGame(const SavedGame&) = delete;
  SavedGame& operator=(const SavedGame&) = delete;

  std::string IntegrityCheck() { return Query("PRAGMA integrity_check").value_or("<no answer>"); }
  std::optional<std::string> Value(const std::string& key) {
    return Query("SELECT value FROM prefs WHERE key = '" + key + "'");
  }
  double Number(const std::string& key, double def) {
    std::optional<std::string> v = Value(key);
    return v ? std::stod(*v) : def;
  }

  Moment Read() {
    Moment m;
    m.clock = static_cast<int64_t>(Number("OfflineDate", 0));
    m.cash = Number("Gold", 0);
    m.star = Number("Star", 0);
    for (int f = 1; f <= kFactories; ++f)
      m.piles[f - 1] = Number("Factory_FACTORY_COIN_KEY" + std::to_string(f), 0);
    for (int i = 1; i <= 10; ++i)
      m.levels.push_back(static_cast<int>(Number("FACTORY_LEVEL_1_" + std::to_string(i), 0)));
    m.levels.push_back(static_cast<int>(Number("ROBOTIC_LEVEL_1", 1)));
    return m;
  }

 private:
  std::optional<std::string> Query(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> result;
    if (db_ && sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return result;
  }

  sqlite3* db_ = nullptr;
};

// The player's loop: buy what the first floors and the arm offer, collect,
// then play a second. The money is shown before and after each second of
// play, the only stretch in which the game commits on its own.
constexpr int kLinesPerSecond = 13;
std::string PlayScript(int seconds) {
  const std::string show = "state clock cash star factories\n";
  std::string script = "guide skip\n" + show;
  for (int i = 0; i < seconds; ++i) {
    script += "unlock 1\nnewfloor-ok\ncollect\nupgrade 1\narm 1\n";
    int next = 2 + (i / 20) % 4;  // floors 2 to 5, a few tries each
    script += "unlock " + std::to_string(next) + "\nskip " + std::to_string(next) + " ad\nunlock " +
              std::to_string(next) + "\nnewfloor-ok\nupgrade " + std::to_string(next) + "\n";
    script += show + "advance 1\n" + show;
  }
  return script;
}

class GameKillTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = bw::test::FreshTestDir("bw_kill_");
    fs::create_directories(dir / "data");
    script = dir / "play.txt";
    std::ofstream(script) << PlayScript(3000);
  }
  void TearDown() override {
    bw::test::PassOnGameErrors(dir / "err.txt");
    if (!HasFailure()) fs::remove_all(dir);
  }

  // Starts the game on the script; returns its process id.
  pid_t Start() {
    out = dir / ("out" + std::to_string(runs++) + ".txt");
    pid_t pid = fork();
    if (pid == 0) {
      int in = open(script.c_str(), O_RDONLY);
      int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      dup2(in, 0);
      dup2(o, 1);
      dup2(e, 2);
      std::string data = (dir / "data").string();
      execl(BW_EXECUTABLE, BW_EXECUTABLE, "--headless", "--console", "--seed", "7", "--data-dir",
            data.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  // Keeps the moments the run printed; a line cut by the kill is dropped.
  void CollectMoments() {
    std::ifstream in(out);
    std::string line;
    std::vector<Moment> run;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] != '{') continue;
      Json s = Json::parse(line, nullptr, false);
      if (s.is_discarded() || !s.contains("factories")) continue;
      run.push_back(FromState(s));
    }
    // The run started from what the last kill left: the same cash and levels,
    // and piles that at most grew by the time away.
    if (!run.empty() && lastSaved) {
      EXPECT_EQ(run.front().cash, lastSaved->cash) << "run " << runs;
      EXPECT_EQ(run.front().levels, lastSaved->levels) << "run " << runs;
      for (int f = 0; f < kFactories; ++f)
        EXPECT_GE(run.front().piles[f], lastSaved->piles[f]) << "run " << runs;
    }
    played.push_back(std::move(run));
  }

  static bool Within(double low, double v, double high) { return low <= v && v <= high; }

  // The saved moment lies inside one second of play (between the moments
  // shown before and after it; the last one may have been cut by the kill),
  // with the cash and levels of that second and piles and stars between its
  // two ends: nothing made, nothing lost.
  bool IsAMomentOfPlay(const Moment& saved) const {
    const Moment open{.clock = std::numeric_limits<int64_t>::max() / 2,
                      .cash = 0,
                      .star = std::numeric_limits<double>::infinity(),
                      .piles = {kInf, kInf, kInf, kInf, kInf},
                      .levels = {}};
    for (const std::vector<Moment>& run : played)
      // The run's first moment is its start; the seconds of play follow in pairs.
      for (size_t i = 1; i < run.size(); i += 2) {
        const Moment& a = run[i];
        const Moment& b = i + 1 < run.size() ? run[i + 1] : open;
        if (saved.clock + 1 < a.clock || saved.clock > b.clock + 1) continue;
        if (saved.cash != a.cash || (&b != &open && saved.cash != b.cash) || saved.levels != a.levels)
          continue;
        bool inside = Within(a.star, saved.star, b.star);
        for (int f = 0; f < kFactories; ++f)
          inside = inside && Within(a.piles[f], saved.piles[f], b.piles[f]);
        if (inside) return true;
      }
    return false;
  }

  std::optional<Moment> LastShown() const {
    for (auto run = played.rbegin(); run != played.rend(); ++run)
      if (!run->empty()) return run->back();
    return std::nullopt;
  }

  // Waits until the game has answered `lines` lines (each second of play
  // answers kLinesPerSecond), so a kill lands in play whatever the build's speed.
  bool WaitForLines(pid_t pid, int64_t lines) {
    std::ifstream in;
    int64_t seen = 0;
    for (int i = 0; i < 6000; ++i) {
      if (!in.is_open()) in.open(out);
      in.clear();
      for (char c; in.get(c);)
        if (c == '\n' && ++seen >= lines) return true;
      if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Kills the game `delay` after its start, or once it has played `seconds`, and checks what it left behind.
  void KillAndCheck(std::chrono::milliseconds delay, int seconds) {
    pid_t pid = Start();
    if (seconds > 0) {
      ASSERT_TRUE(WaitForLines(pid, 2 + kLinesPerSecond * seconds)) << "run " << runs << " stopped early";
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    CollectMoments();
    SavedGame save(dir / "data" / "prefs.sqlite");
    ASSERT_EQ(save.IntegrityCheck(), "ok") << "after run " << runs;
    // No kill may leave a save the next start takes for damaged (and replaces by its older copy).
    for (const auto& file : fs::directory_iterator(dir / "data"))
      ASSERT_EQ(file.path().filename().string().find(".damaged-"), std::string::npos) << "after run " << runs;
    if (!save.Value("OfflineDate")) return;  // killed before the first commit
    Moment saved = save.Read();
    lastSaved = saved;
    if (!commits.empty() && saved.clock != commits.back()) ++runsThatCommitted;
    commits.push_back(saved.clock);
    EXPECT_TRUE(IsAMomentOfPlay(saved))
        << "run " << runs << ": the save at clock " << saved.clock << " holds cash " << saved.cash
        << " and pile " << saved.piles[0] << ", which the game never had together";
    if (std::optional<Moment> last = LastShown()) {
      EXPECT_LE(last->clock - saved.clock, kMaxSecondsLost) << "run " << runs;
      maxSecondsLost = std::max(maxSecondsLost, last->clock - saved.clock);
    }
  }

  fs::path dir, script, out;
  int runs = 0;
  int runsThatCommitted = 0;
  int64_t maxSecondsLost = 0;
  std::vector<int64_t> commits;
  std::optional<Moment> lastSaved;
  std::vector<std::vector<Moment>> played;
};

TEST_F(GameKillTest, RandomKillsKeepOneConsistentRecentMoment) {
  std::mt19937 random(20270102);
  std::uniform_int_distribution<int> delayMs(0, 300);
  std::uniform_int_distribution<int> playSeconds(1, 40);
  // One kill in five lands anywhere in start-up; the others within a few commits of play.
  for (int kill = 0; kill < 50 && !HasFailure(); ++kill) {
    bool inStartUp = kill % 5 == 0;
    KillAndCheck(std::chrono::milliseconds(inStartUp ? delayMs(random) : delayMs(random) / 30),
                 inStartUp ? 0 : playSeconds(random));
  }
  // The kills must have landed after commits of their own run, or nothing was tested.
  EXPECT_GE(runsThatCommitted, 10);
  RecordProperty("runsThatCommitted", runsThatCommitted);
  RecordProperty("maxSecondsLost", static_cast<int>(maxSecondsLost));
}

}  // namespace
