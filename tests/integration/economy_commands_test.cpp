// The economy's console commands against the model with small tables: each
// does what its control's handler does, refuses as the control would, and a
// command naming nothing changes nothing.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "economy/new_floor_queue.h"

namespace bw::test {
namespace {

// Frames of the economy's own per-frame steps on the fixture's manual clock.
class EconomyDriver : public app::FrameDriver {
 public:
  explicit EconomyDriver(engine::ManualClock*& clock) : clock_(clock) {}
  void RunFrames(int64_t count) override {
    for (int64_t i = 0; i < count; ++i, ++frames_) {
      clock_->AdvanceSeconds(1.0 / 60);
      BoostMgr::Instance().Update(1.0f / 60);
      FactoryMgr::Instance().Update(1.0f / 60);
    }
  }
  void JumpClock(double seconds) override { clock_->AdvanceSeconds(seconds); }
  int64_t frames() const override { return frames_; }

 private:
  engine::ManualClock*& clock_;
  int64_t frames_ = 0;
};

class EconomyCommandsTest : public EconomyTest {
 protected:
  void Boot() {
    EconomyTest::Boot();
    app::RegisterCoreCommands(console);
    app::RegisterStateCommand(console);
    app::RegisterEconomyCommands(console);
  }
  // Runs one line and returns its answer without the line break.
  std::string Run(const std::string& line) {
    out.str("");
    console.Execute(line);
    std::string text = out.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  std::ostringstream out;
  EconomyDriver driver{clock_};
  app::Console console{out, driver};
};

TEST_F(EconomyCommandsTest, CommandsThatNameNothingAnswerAnErrorAndChangeNothing) {
  Boot();
  Run("addcash 1000");
  Run("adddiamond 3");
  ASSERT_EQ(Run("unlock 1"), "ok paid=0 state=Unlock level=1");
  const std::string before = Run("state");
  const char* lines[] = {
      "unlock",      "unlock 2 3",     "unlock x",         "unlock 99",        "unlock 1",
      "unlock 3",    "upgrade",        "upgrade 2",        "upgrade 1.5",      "skip 2",
      "skip 2 gold", "skip 2 diamond", "reset 1",          "reset 99",         "arm",
      "arm 9",       "collect 1",      "guide x",          "achieve 999",      "achieve",
      "boost 42",    "boost",          "research 15",      "research 16 free", "research 11 cheap",
      "research 99", "ceo 1",          "ceo 99",           "hire 1",           "addcash -1",
      "addcash abc", "addcash inf",    "adddiamond 1e301", "addstar",          "newfloor-ok 1",
  };
  Run("newfloor-ok");  // the queue is empty from here on
  const std::string afterOk = Run("state");
  for (const char* line : lines) EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
  EXPECT_EQ(Run("newfloor-ok").rfind("error: ", 0), 0u);
  EXPECT_EQ(Run("state"), afterOk);
  EXPECT_NE(before, afterOk);  // only newfloor-ok changed something (the floor count)
}

TEST_F(EconomyCommandsTest, RefusalsAreTheControlsOwnAndChangeNothing) {
  Boot();
  Run("unlock 1");
  EXPECT_EQ(Run("unlock 2"), "refused: Not much cash");
  EXPECT_EQ(Run("upgrade 1"), "refused: not enough cash for 120");
  Run("addcash 47");
  EXPECT_EQ(Run("arm 1"), "refused: not enough cash for 48");
  EXPECT_EQ(Currency().Gold(), 47);
  Run("addcash 1");
  EXPECT_EQ(Run("arm 1"), "ok paid=48 level=2");
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(Run("hire"), "ok ceo=1 paid=0");  // the first hire is free
  Run("adddiamond 19");
  EXPECT_EQ(Run("hire"), "refused: Not much diamonds");
  EXPECT_EQ(Run("ceo 1"), "ok level=2 paid=10");
  EXPECT_EQ(Run("ceo 1"), "refused: Not much diamonds");
  EXPECT_EQ(Currency().Diamond(), 9);
  EXPECT_EQ(Run("research 12"), "refused: not enough stars for 19");
  EXPECT_EQ(Run("achieve 101"), "refused: not reached: 0/150");
}

TEST_F(EconomyCommandsTest, BuildTimerThroughTheFactoryPanel) {
  Boot();
  Run("unlock 1");
  Run("addcash 16000");
  EXPECT_EQ(Run("unlock 2"), "ok paid=8000 state=WaitCutDown level=0");
  EXPECT_EQ(Run("unlock 2").rfind("error: floor 2 is being built", 0), 0u);
  EXPECT_EQ(Run("skip 2 diamond"), "refused: Not much diamonds");
  Run("adddiamond 20");
  Run("advance 1");
  // 2.98 minutes left: 5 x 2 whole minutes + 5.
  EXPECT_EQ(Run("skip 2 diamond"), "ok paid=15 state=CompleteCutDown level=0");
  EXPECT_EQ(Run("skip 2 ad").rfind("error: floor 2 has no build running", 0), 0u);
  EXPECT_EQ(Run("unlock 2"), "ok paid=8000 state=Unlock level=1");
  EXPECT_EQ(Currency().Gold(), 0);
  // Floor 3 by ad, floor 4 by waiting: the clock keeps building while nothing runs.
  Run("addcash 160000");
  Run("unlock 3");
  EXPECT_EQ(Run("skip 3 ad"), "ok paid=0 state=CompleteCutDown level=0");
  Run("unlock 3");
  Run("addcash 1600000");
  Run("unlock 4");
  Run("clock +300");
  Run("frames 61");
  EXPECT_EQ(Floor(4).State, FloorState::CompleteCutDown);
}

TEST_F(EconomyCommandsTest, ControlsReportTheirTutorialSteps) {
  Boot();
  EXPECT_EQ(Run("guide"), "0");
  Run("unlock 1");
  EXPECT_EQ(Run("guide"), "1");
  Send::SendMsg(SendType::FinishGuide);  // the tap on a product, step 1
  EXPECT_EQ(Run("collect"), "ok collected=0 cash=0");
  EXPECT_EQ(Run("guide"), "2");  // an empty pile finishes nothing
  Send::SendMsg(SendType::AddCoin, {int32_t{1}, 100.0});
  BusSpy spy;
  EXPECT_EQ(Run("collect"), "ok collected=100 cash=100");
  EXPECT_EQ(Run("guide"), "3");
  ASSERT_EQ(spy.Messages().front().type, SendType::FactoryCoinCollect);
  auto coin = Only(spy, SendType::FactoryCoinChange);
  ASSERT_FALSE(coin.empty());
  EXPECT_EQ(coin.back().payload[0].As<int32_t>(), 1);
  EXPECT_EQ(Run("arm 1"), "ok paid=48 level=2");
  EXPECT_EQ(Run("guide"), "4");
  EXPECT_EQ(Run("upgrade 1"), "refused: not enough cash for 120");
  Run("addcash 120");
  EXPECT_EQ(Run("upgrade 1"), "ok paid=120 level=2");
  EXPECT_EQ(Run("guide"), "5");
  EXPECT_EQ(Run("guide skip"), "ok step=20");
}

TEST_F(EconomyCommandsTest, ResearchCeoBoostAchievementAndResetCommands) {
  engine::PrefStore::Current().SetInt("FACTORY_LEVEL_1_1", 25);
  Boot();
  EXPECT_EQ(Run("research 12 free"), "ok level=1");  // not affordable: the ad button
  Run("addstar 40");
  EXPECT_EQ(Run("research 12 free").rfind("error: ", 0), 0u);  // affordable: no ad offered
  EXPECT_EQ(Run("research 12"), "ok paid=36 level=2");         // 1.9^2 x 10, rounded
  Run("adddiamond 5");
  EXPECT_EQ(Run("research 16"), "ok paid=5 level=1");
  EXPECT_EQ(Run("boost 1"), "ok boostMul=2");
  EXPECT_EQ(Run("boost 2"), "ok boostMul=7");
  for (int i = 0; i < 5; ++i)
    Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, int32_t{3}, int32_t{1}, int32_t{1}});
  EXPECT_EQ(Run("achieve 103"), "ok profit=1");
  EXPECT_EQ(Run("achieve 103").rfind("error: achievement 103 is closed", 0), 0u);
  EXPECT_EQ(Run("reset 1"), "ok prestige=1 level=1");
  EXPECT_EQ(Run("reset 1").rfind("error: floor 1 offers no reset", 0), 0u);
}

// Factory 2 is brought, from inside it, to where each command would act; from
// factory 1 none of its controls is on screen.
TEST_F(EconomyCommandsTest, ControlsOfAnotherFactoryAnswerAnErrorAndChangeNothing) {
  Boot();
  Run("unlock 1");
  Run("newfloor-ok");
  Run("addcash 1e30");
  Run("adddiamond 1000000");
  struct Case {
    std::vector<std::string> inFactory2;
    const char* command;
  };
  const Case cases[] = {
      {{}, "unlock 11"},
      {{}, "arm 2"},
      {{"unlock 11"}, "skip 11 diamond"},
      {{}, "skip 11 ad"},
      {{"skip 11 ad"}, "upgrade 11"},
      {std::vector<std::string>(24, "upgrade 11"), "reset 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    FactoryMgr::Instance().SetCurFactoryID(2);
    for (const std::string& line : c.inFactory2) ASSERT_EQ(Run(line).rfind("ok", 0), 0u) << line;
    FactoryMgr::Instance().SetCurFactoryID(1);
    const std::string before = Run("state");
    EXPECT_THAT(Run(c.command),
                testing::AllOf(testing::StartsWith("error: "),
                               testing::EndsWith(" is not on screen: the current factory is 1")));
    EXPECT_EQ(Run("state"), before);
  }
}

TEST_F(EconomyCommandsTest, StateCarriesTheEconomysStableKeys) {
  Boot();
  Run("unlock 1");
  Run("newfloor-ok");
  Run("boost 1");
  nlohmann::json s = nlohmann::json::parse(Run("state"));
  for (const char* key : {"cash", "diamond", "star", "guide", "world", "currentFactory",
                          "totalPerSecondIncome", "boostMul", "autoCollect", "doubleSpeed", "factories"})
    EXPECT_TRUE(s.contains(key)) << key;
  EXPECT_EQ(s["guide"], 1);
  EXPECT_EQ(s["world"], 100);
  EXPECT_EQ(s["boostMul"], 2.0);
  EXPECT_EQ(s["autoCollect"], false);
  ASSERT_EQ(s["factories"].size(), 2u);
  const nlohmann::json& factory = s["factories"][0];
  EXPECT_EQ(factory["id"], 1);
  EXPECT_EQ(factory["count"], 1);
  EXPECT_EQ(factory["income"], Factory(1).FloorsPerSecondIncome);
  EXPECT_EQ(s["totalPerSecondIncome"], Factory(1).FloorsPerSecondIncome);
  EXPECT_EQ(factory["arm"], (nlohmann::json{{"level", 1}, {"produceTime", 3.9f}, {"upgradeCost", 48.0}}));
  const nlohmann::json& floor = factory["floors"][1];
  for (const char* key : {"id", "index", "state", "level", "prestige", "gain", "productTime", "unlockCost",
                          "upgradeCost", "unlockTime", "totalUnlockTime", "attack"})
    EXPECT_TRUE(floor.contains(key)) << key;
  EXPECT_EQ(floor["id"], 2);
  EXPECT_EQ(floor["state"], "Lock");
  EXPECT_EQ(floor["unlockCost"], 8000.0);
  EXPECT_EQ(floor["totalUnlockTime"], 3.0);
  EXPECT_EQ(factory["floors"][0]["gain"], Floor(1).gain);
}

}  // namespace
}  // namespace bw::test
