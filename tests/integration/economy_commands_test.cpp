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
#include "engine/ads/ad_service.h"
#include "platform/local_ads/local_ad_service.h"

namespace bw::test {
namespace {

// Frames of the economy's own per-frame steps and the ad service's on the fixture's manual clock.
class EconomyDriver : public app::FrameDriver {
 public:
  explicit EconomyDriver(engine::ManualClock*& clock) : clock_(clock) {}
  void RunFrames(int64_t count) override {
    for (int64_t i = 0; i < count; ++i, ++frames_) {
      clock_->AdvanceSeconds(1.0 / 60);
      BoostMgr::Instance().Update(1.0f / 60);
      FactoryMgr::Instance().Update(1.0f / 60);
      if (ads) ads->Advance(1.0 / 60);
    }
  }
  platform::LocalAdService* ads = nullptr;
  void JumpClock(double seconds) override { clock_->AdvanceSeconds(seconds); }
  int64_t frames() const override { return frames_; }

 private:
  // A reference to the fixture's pointer, not a copy of it, so a clock installed after this driver
  // was built is still the one that gets advanced.
  engine::ManualClock*& clock_;
  int64_t frames_ = 0;
};

class EconomyCommandsTest : public EconomyTest {
 protected:
  // The headless run's ad service: ready at once, each ad over at the next frame.
  void Boot() {
    auto ads = std::make_unique<platform::LocalAdService>(
        platform::LocalAdSettings{.coolDownSeconds = 0.0, .countdownSeconds = 0.0});
    driver.ads = ads.get();
    engine::AdService::Install(std::move(ads));
    EconomyTest::Boot();
    app::RegisterCoreCommands(console);
    app::RegisterStateCommand(console);
    app::RegisterEconomyCommands(console);
    app::RegisterShopCommands(console);
    app::RegisterAchievementCommands(console);
  }
  // Runs one line and returns its answer without the line break.
  std::string Run(const std::string& line) {
    out.str("");
    console.Execute(line);
    std::string text = out.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Declaration order matters: the console is built from the stream and the driver, so both must
  // come before it.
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
      "unlock",
      "unlock 2 3",
      "unlock x",
      "unlock 99",
      "unlock 1",
      "unlock 3",
      "upgrade",
      "upgrade 2",
      "upgrade 1.5",
      "skip 2",
      "skip 2 gold",
      "skip 2 diamond",
      "reset 1",
      "reset 99",
      "arm",
      "arm 9",
      "collect 1",
      "guide x",
      "achieve 999",
      "achieve",
      "buy 42",
      "buy",
      "research 15",
      "research 16 free",
      "research 11 cheap",
      "research 99",
      "ceo 1",
      "ceo 99",
      "hire 1",
      "addcash -1",
      "addcash abc",
      "addcash inf",
      "adddiamond 1e301",
      "addstar",
      "newfloor-ok 1",
      "factory",
      "factory up",
      "factory next",
      "factory prev",
      "achieve 201",
      "buy x",
      "buy 1 2",
  };
  Run("newfloor-ok");  // the queue is empty from here on
  const std::string afterOk = Run("state");
  for (const char* line : lines) EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
  EXPECT_EQ(Run("newfloor-ok").rfind("error: ", 0), 0u);
  EXPECT_EQ(Run("state"), afterOk);
  EXPECT_NE(before, afterOk);  // only newfloor-ok changed something (the floor count)
}

// One line per control through the console: each reaches its action and prints
// its answer as "ok", "refused: " or "error: ". What the actions decide is tested
// on the actions themselves.
TEST_F(EconomyCommandsTest, EachControlAnswersThroughItsAction) {
  Boot();
  struct Line {
    const char* command;
    const char* answer;
  };
  const Line transcript[] = {
      {"guide", "0"},
      {"unlock 1", "ok paid=0 state=Unlock level=1"},
      {"newfloor-ok", "ok floor=1 waiting=0"},
      {"unlock 2", "refused: Not much cash"},
      {"upgrade 1", "refused: not enough cash for 120"},
      {"arm 1", "refused: not enough cash for 48"},
      {"addcash 168", "ok cash=168"},
      {"arm 1", "ok paid=48 level=2"},
      {"upgrade 1", "ok paid=120 level=2"},
      {"collect", "ok collected=0 cash=0"},
      {"addcash 16000", "ok cash=16000"},
      {"unlock 2", "ok paid=8000 state=WaitCutDown level=0"},
      {"skip 2 diamond", "refused: Not much diamonds"},
      {"skip 2 ad", "ok ad=SkipTime shown"},
      {"unlock 2", "error: floor 2 is being built: skip the build or wait for it"},
      {"frames 1", "ok frame=1"},
      {"unlock 2", "ok paid=8000 state=Unlock level=1"},
      {"addcash 1e9", "ok cash=1000000000"},
      {"unlock 3", "ok paid=80000 state=WaitCutDown level=0"},
      {"adddiamond 20", "ok diamond=20"},
      {"advance 1", "ok frame=61"},
      {"skip 3 diamond", "ok paid=15 state=CompleteCutDown level=0"},
      {"unlock 3", "ok paid=80000 state=Unlock level=1"},
      // The wall clock builds while no frame runs; the next frame sees the build done.
      {"unlock 4", "ok paid=800000 state=WaitCutDown level=0"},
      {"clock +300", "ok"},
      {"frames 61", "ok frame=122"},
      {"unlock 4", "ok paid=800000 state=Unlock level=1"},
      {"reset 1", "error: floor 1 offers no reset (level 2, 0 of 1 resets)"},
      {"research 12 free", "ok ad=UpgradeResearch shown"},
      {"frames 1", "ok frame=123"},
      {"research 12", "refused: not enough stars for 36"},
      {"addstar 40", "ok star=40"},
      {"research 12", "ok paid=36 level=2"},
      {"hire", "ok ceo=1 paid=0"},
      {"hire", "refused: Not much diamonds"},
      {"ceo 1", "refused: Not much diamonds"},
      {"adddiamond 5", "ok diamond=10"},
      {"ceo 1", "ok level=2 paid=10"},
      {"buy 11", "refused: Not much diamonds"},
      {"adddiamond 20", "ok diamond=20"},
      {"buy 11", "ok paid=20 boostMul=2"},
      {"achieve 101", "refused: not reached: 0/150"},
      {"factory next", "error: no next factory to go to"},
      {"guide skip", "ok step=20"},
      // Without a scene nothing makes the move: the answer names the factory still on screen.
      {"factory next", "ok factory=1"},
  };
  for (const Line& line : transcript) EXPECT_EQ(Run(line.command), line.answer) << line.command;
}

TEST_F(EconomyCommandsTest, StateCarriesTheEconomysStableKeys) {
  Boot();
  Run("unlock 1");
  Run("newfloor-ok");
  Run("adddiamond 20");
  Run("buy 11");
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
