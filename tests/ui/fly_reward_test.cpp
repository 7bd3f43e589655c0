// The flying bonus over the real game: due once a minute after the tutorial,
// shown only with some bonus cash to offer, flying off 30 s after it appeared,
// a tap on it opening the offer window, whose ad buttons pay the offer and
// whose close button declines it; either way the next bonus comes a minute later.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_info.h"
#include "economy/new_floor_queue.h"
#include "economy/tool_mgr.h"
#include "engine/camera/screen.h"
#include "engine/math/rounding.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "scene/scene_game.h"
#include "ui/fly_reward_proxy.h"
#include "ui/fly_reward_window.h"
#include "ui/main_window.h"
#include "ui/toast_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

class FlyRewardTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    app::RegisterFlyRewardCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  }

  nlohmann::json Bonus() { return State()["flyReward"]; }
  static FlyRewardProxy& Proxy() { return *MainWindow::Instance()->flyRewardProxy; }
  static bool WindowOpen() { return WindowMgr::Instance().IsOpen("FlyRewardWindow"); }
  // Runs frame by frame until the bonus shows; the seconds that took, or -1 past `limit`.
  double SecondsUntilShown(double limit) {
    for (int frame = 0; frame <= static_cast<int>(limit * 60.0); ++frame) {
      if (Proxy().IsShown()) return frame / 60.0;
      Frames(1);
    }
    return -1.0;
  }
  void WaitForBonus() { ASSERT_GE(SecondsUntilShown(61.0), 0.0) << "no bonus within a minute"; }
  // Presses the bonus where it shows, as a finger does.
  void ClickBonus() {
    nlohmann::json at = Bonus()["at"];
    ASSERT_TRUE(at.is_array());
    ASSERT_EQ(Run("click " + std::to_string(at[0].get<double>()) + " " + std::to_string(at[1].get<double>()))
                  .rfind("ok", 0),
              0u);
  }
  std::string Tap(const nlohmann::json& path) { return Run("tap " + path.get<std::string>()); }
};

// Its whole life untouched: it shows when due, stays on screen while it hovers,
// turns to leave at 30 s, is gone two seconds later, and the next comes a minute after that.
TEST_F(FlyRewardTest, AnUntouchedBonusHoversOnScreenForThirtySecondsThenFliesOff) {
  OpenFirstFloor();
  WaitForBonus();
  EXPECT_TRUE(BoostMgr::Instance().IsShowFly);
  nlohmann::json shown = Bonus();
  EXPECT_NEAR(shown["secondsLeft"].get<double>(), 30.0, 0.05);
  for (int second = 1; second < 30; ++second) {
    Seconds(1.0);
    nlohmann::json now = Bonus();
    SCOPED_TRACE(second);
    ASSERT_TRUE(now["shown"].get<bool>());
    EXPECT_FALSE(now["leaving"].get<bool>());
    // Past the entry it hovers inside the screen.
    if (second >= 2) {
      EXPECT_GT(now["at"][0].get<double>(), 0.0);
      EXPECT_LT(now["at"][0].get<double>(), engine::Screen::width());
      EXPECT_GT(now["at"][1].get<double>(), 0.0);
      EXPECT_LT(now["at"][1].get<double>(), engine::Screen::height());
    }
  }
  BusSpy spy;
  Seconds(1.0);
  EXPECT_TRUE(Bonus()["leaving"].get<bool>());
  EXPECT_EQ(Bonus()["secondsLeft"], 0.0);
  int leaving = 0;
  while (Proxy().IsShown() && leaving < 600) {
    EXPECT_TRUE(Only(spy, SendType::HideFlyReward).empty()) << "it is still flying off";
    Frames(1);
    ++leaving;
  }
  EXPECT_NEAR(leaving / 60.0, 2.0, 0.05);
  EXPECT_EQ(Only(spy, SendType::HideFlyReward).size(), 1u);
  EXPECT_FALSE(BoostMgr::Instance().IsShowFly);
  EXPECT_NEAR(SecondsUntilShown(61.0), 60.0, 0.05);
}

TEST_F(FlyRewardTest, NothingShowsWhileThereIsNoBonusCashAndTheDueBonusComesWithTheFirstIncome) {
  Seconds(61.0);
  EXPECT_TRUE(BoostMgr::Instance().IsShowFly);
  EXPECT_EQ(FactoryMgr::Instance().FlyGold(), 0.0);
  EXPECT_FALSE(Bonus()["shown"].get<bool>());
  OpenFirstFloor();
  EXPECT_NEAR(SecondsUntilShown(1.0), 0.0, 0.05);
  EXPECT_EQ(Proxy().SecondsLeft(), 30.0f) << "its life starts when it shows";
}

// The three models and what each shows and pays: the cash of five minutes of
// income, or a boost for nothing more than the ad.
TEST_F(FlyRewardTest, EachOfferShowsItsModelAndItsWindowAndItsButtonPaysIt) {
  struct Case {
    FlyRewardType type;
    const char* kind;
    const char* model;
    const char* title;
    const char* placement;
    const char* button;
  } cases[] = {
      {FlyRewardType::Coin, "Coin", "Bonus_3", "Free Cash", "FreeGold", "collect"},
      {FlyRewardType::Boost, "Boost", "Bonus_2", "BOOST", "DoubleSpeed", "boost"},
      {FlyRewardType::AutoCollect, "AutoCollect", "Bonus_1", "Auto Collect", "AutoCollect", "autoCollect"},
  };
  OpenFirstFloor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The boost an earlier case started ends, so every offer can be drawn again.
    Send::SendMsg(SendType::AutoCollectOpen, {false});
    Send::SendMsg(SendType::SpeedBoostOpen, {false});
    for (int draw = 0; draw < 50 && !(Proxy().IsShown() && Proxy().curRewardType == c.type); ++draw) {
      Proxy().OnShowFlyReward();
      Frames(1);
    }
    ASSERT_EQ(Bonus()["kind"], c.kind);
    Seconds(2.0);  // it enters from beside the screen
    for (engine::GameObject* model : Proxy().rewardModelList)
      EXPECT_EQ(model->activeSelf(), model->name() == c.model) << model->name();
    const double offer = Proxy().reward;
    if (c.type == FlyRewardType::Coin) {
      EXPECT_EQ(offer, FactoryMgr::Instance().FlyGold());
    }
    if (c.type == FlyRewardType::AutoCollect) {
      EXPECT_EQ(offer, 0.0);
    }

    BusSpy spy;
    ClickBonus();
    EXPECT_FALSE(Bonus()["shown"].get<bool>());
    EXPECT_EQ(Only(spy, SendType::HideFlyReward).size(), 1u);
    ASSERT_TRUE(WindowOpen());
    nlohmann::json window = Bonus()["window"];
    EXPECT_EQ(window["kind"], c.kind);
    EXPECT_EQ(window["title"], c.title);
    EXPECT_EQ(window["count"].is_null(), c.type != FlyRewardType::Coin);
    EXPECT_EQ(window["desc"].is_null(), c.type == FlyRewardType::Coin);
    for (const char* button : {"collect", "boost", "autoCollect"})
      EXPECT_EQ(window["buttons"][button].is_null(), std::string(button) != c.button) << button;
    if (c.type == FlyRewardType::Coin) {
      EXPECT_EQ(window["count"], ToolMgr::ACNum(offer, false, 3));
    }

    const double cash = CurrencyMgr::Instance().Gold();
    ASSERT_EQ(Tap(window["buttons"][c.button]), "ok\n");
    Frames(2);  // a rewarded ad completes headless at the next frame
    EXPECT_EQ(State()["ads"]["requests"].back()["placement"], c.placement);
    EXPECT_FALSE(WindowOpen());
    const BoostMgr& boosts = BoostMgr::Instance();
    EXPECT_EQ(boosts.DoubleSpeed, c.type == FlyRewardType::Boost);
    EXPECT_EQ(boosts.AutoCollect, c.type == FlyRewardType::AutoCollect);
    if (c.type == FlyRewardType::Coin) {
      EXPECT_EQ(CurrencyMgr::Instance().Gold(), engine::RoundHalfEven(cash + offer));
      auto flies = Only(spy, SendType::ShowFlyCoin);
      ASSERT_EQ(flies.size(), 1u);
      EXPECT_EQ(flies[0].payload[2].As<int32_t>(), 20);
    }
  }
}

// Declining still restarts the minute's wait; without an ad the offer stays.
TEST_F(FlyRewardTest, ClosingDeclinesAndTheNextBonusComesAMinuteLater) {
  OpenFirstFloor();
  WaitForBonus();
  ClickBonus();
  ASSERT_TRUE(WindowOpen());
  const double cash = CurrencyMgr::Instance().Gold();
  ToastLog::Clear();
  ASSERT_EQ(Run("ad notready").rfind("ok", 0), 0u);
  nlohmann::json buttons = Bonus()["window"]["buttons"];
  for (const char* button : {"collect", "boost", "autoCollect"})
    if (!buttons[button].is_null()) {
      ASSERT_EQ(Tap(buttons[button]), "ok\n");
    }
  Frames(2);
  EXPECT_EQ(std::vector<std::string>(ToastLog::Texts().begin(), ToastLog::Texts().end()),
            std::vector<std::string>{"No Ad Ready!"});
  EXPECT_TRUE(WindowOpen());
  EXPECT_TRUE(State()["ads"]["requests"].empty());

  ASSERT_EQ(Tap(buttons["close"]), "ok\n");
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
  EXPECT_FALSE(BoostMgr::Instance().AutoCollect || BoostMgr::Instance().DoubleSpeed);
  EXPECT_NEAR(SecondsUntilShown(61.0), 60.0, 0.05);
}

// One pop-up at a time: the offer confirms the announcement it opens over.
TEST_F(FlyRewardTest, OpeningTheOfferConfirmsAnOpenNewFloorAnnouncement) {
  OpenFirstFloor();
  NewFloorQueue::Announce(NewFloorInfo(true, 1, 2, 5.0));
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
  FlyRewardWindow::Instance()->OpenWindow(FlyRewardType::Coin, 100.0);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
  EXPECT_TRUE(NewFloorQueue::Instance().Pending().empty());
  EXPECT_EQ(WindowMgr::Instance().openList.back(), "FlyRewardWindow");
}

// The hover path crosses in even steps and wobbles above and below its start's
// height in turn, ending on its target.
TEST(FlyRewardPathTest, ThePathWobblesAcrossAndEndsOnItsTarget) {
  const engine::Vector3 start{2, 2, 99}, end{-2, -4, 99};
  for (int run = 0; run < 20; ++run) {
    FlyRewardProxy::Path path = FlyRewardProxy::GetMovePath(start, end);
    EXPECT_EQ(path[0], (engine::Vector3{2, 2.4f, 99}));
    for (size_t i = 1; i + 1 < path.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(path[i].x, 2.0f - 0.8f * static_cast<float>(i));
      const float lift = path[i].y - 2.4f;
      if (i % 2 == 1) {
        EXPECT_GE(lift, 0.05f - 1e-5f);
        EXPECT_LE(lift, 0.15f + 1e-5f);
      } else {
        EXPECT_GE(lift, -0.15f - 1e-5f);
        EXPECT_LE(lift, -0.05f + 1e-5f);
      }
      EXPECT_EQ(path[i].z, 99.0f);
    }
    EXPECT_EQ(path.back(), end);
  }
}

}  // namespace
}  // namespace bw::test
