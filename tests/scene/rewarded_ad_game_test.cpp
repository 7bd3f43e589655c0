// The skip-by-ad button played through the console of the headless game: the
// ad is shown, the reward lands with a later frame, a closed ad or none ready
// leaves the build running, and the state line tells what the ads did.
#include <string>

#include "scene_game.h"

namespace bw::test {
namespace {

class RewardedAdGame : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    OpenFirstFloor();
    ASSERT_EQ(Run("addcash 1e9").rfind("ok", 0), 0u);
    ASSERT_EQ(Run("unlock 2").rfind("ok", 0), 0u);
  }
};

TEST_F(RewardedAdGame, ASkipByAdLandsWithTheNextFrame) {
  EXPECT_EQ(Run("skip 2 ad"), "ok ad=SkipTime shown\n");
  EXPECT_EQ(State()["ads"]["showing"], "SkipTime");
  EXPECT_EQ(Run("unlock 2").rfind("error: floor 2 is being built", 0), 0u) << "skipped before the ad ended";
  Frames(1);
  EXPECT_EQ(Run("unlock 2").rfind("ok", 0), 0u);
  const nlohmann::json ads = State()["ads"];
  EXPECT_EQ(ads["showing"], nullptr);
  EXPECT_EQ(ads["requests"], nlohmann::json::parse(R"([{"placement":"SkipTime","outcome":"completed"}])"));
}

TEST_F(RewardedAdGame, AClosedAdOrNoneReadyLeavesTheBuildRunning) {
  const struct {
    const char* name;
    const char* steer;
    const char* answer;
    const char* toasts;
  } cases[] = {
      {"closed", "ad close", "ok ad=SkipTime shown\n", "[]"},
      {"none ready", "ad notready", "refused: No Ad Ready!\n", R"(["No Ad Ready!"])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run("ad auto");
    const bool closes = std::string(c.steer) == "ad close";
    if (!closes) {
      EXPECT_EQ(Run(c.steer), "ok not ready\n");
    }
    EXPECT_EQ(Run("skip 2 ad"), c.answer);
    if (closes) {
      EXPECT_EQ(Run(c.steer), "ok SkipTime closed\n");
    }
    Frames(2);
    EXPECT_EQ(Run("unlock 2").rfind("error: floor 2 is being built", 0), 0u);
    EXPECT_EQ(State()["toasts"], nlohmann::json::parse(c.toasts));
  }
  EXPECT_EQ(State()["ads"]["requests"],
            nlohmann::json::parse(R"([{"placement":"SkipTime","outcome":"closed"}])"));
}

TEST_F(RewardedAdGame, TheAdCommandAnswersErrorsForWhatItCannotDo) {
  for (const char* line : {"ad", "ad maybe", "ad ready now", "ad complete", "ad close"})
    EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
}

}  // namespace
}  // namespace bw::test
