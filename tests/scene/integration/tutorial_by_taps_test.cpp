// A new player's first minutes played with the fingers alone: every step of the
// tutorial is taken by tapping what the screen shows (`tap` on a control's
// path, `tapworld` on a point of the factory), never by the console's economy
// shortcuts, and each step is checked against what the screen must show then
// and what the money must do. After the tutorial, floors 2 and 3 are opened
// through the factory panel: the build permit, the skip by ad, the final payment.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "engine/scene/game_object.h"
#include "scene/box_line_view.h"
#include "scene/item_bubble_view.h"
#include "scene/panel_game.h"
#include "scene/product_view.h"

namespace bw::test {
namespace {

using nlohmann::json;

constexpr const char* kCollect = "Win_MainWindow/Root/BG/btnCollect";
constexpr const char* kNewFloorOk = "Win_NewFloorWindow/Root/btnOK";

class TutorialByTapsTest : public PanelGame {
 protected:
  void SetUp() override {
    PanelGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterPanelCommands(console());
    app::RegisterAdCommands(console());
  }

  json Now() { return json::parse(Run("state")); }
  static double Cash(const json& s) { return s["cash"].get<double>(); }
  static double Pile(const json& s) { return s["factories"][0]["coin"].get<double>(); }
  static const json& FloorOf(const json& s, int index) { return s["factories"][0]["floors"][index - 1]; }

  // A finger on a control, as the player presses it; the console must take it.
  void Tap(const std::string& path) { ASSERT_EQ(Run("tap " + path), "ok\n") << path; }
  void TapWorld(engine::Vector3 p) {
    std::string answer =
        Run("tapworld " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    ASSERT_EQ(answer.rfind("ok", 0), 0u) << answer;
  }
  // Plays on, a second at a time, until `done` holds; false after `seconds`.
  bool PlayUntil(const std::function<bool(const json&)>& done, int seconds) {
    for (int i = 0; i < seconds; ++i) {
      if (done(Now())) return true;
      Seconds(1);
    }
    return done(Now());
  }
  // The player collects the pile until cash covers `amount`.
  bool CollectUntil(double amount, int seconds) {
    return PlayUntil(
        [&](const json& s) {
          if (Cash(s) >= amount) return true;
          if (Pile(s) > 0) Run(std::string("tap ") + kCollect);
          return Cash(Now()) >= amount;
        },
        seconds);
  }
};

TEST_F(TutorialByTapsTest, ANewPlayerTakesEveryStepWithTapsAndOpensTwoMoreFloorsThroughTheirPanel) {
  // Step 0: only the factory panel's free unlock, with its marker; no HUD panels.
  json s = Now();
  ASSERT_EQ(s["guide"], 0);
  EXPECT_FALSE(s["mainScreen"]["panelsShown"]);
  EXPECT_EQ(s["mainScreen"]["hand"], nullptr);
  EXPECT_EQ(s["panels"]["factory"]["panel"], "unlock");
  EXPECT_EQ(s["panels"]["factory"]["cost"], "Free");
  EXPECT_TRUE(s["panels"]["factory"]["guide"]);
  Tap(s["panels"]["factory"]["buttons"]["unlock"]);
  s = Now();
  EXPECT_EQ(s["guide"], 1);
  EXPECT_EQ(Cash(s), 0.0) << "floor 1 is free";
  EXPECT_EQ(FloorOf(s, 1)["state"], "Unlock");
  ASSERT_EQ(s["newFloor"]["floor"], 1);
  Tap(kNewFloorOk);
  s = Now();
  EXPECT_EQ(s["factories"][0]["count"], 1);
  EXPECT_EQ(s["newFloor"], nullptr);

  // Step 1: the panels stay hidden; the hand shows over the arm once two products wait.
  EXPECT_FALSE(s["mainScreen"]["panelsShown"]);
  EXPECT_FALSE(s["panels"]["factory"]["shown"]) << "the factory panel hides during the guided steps";
  ASSERT_TRUE(PlayUntil([](const json& n) { return n["mainScreen"]["hand"] == "arm"; }, 30));
  EXPECT_TRUE(Now()["mainScreen"]["tipText"]);
  ASSERT_FALSE(Arm().products.empty());
  TapWorld(Arm().products.front()->Tran->position() + engine::Vector3{0, 0.4f, 0});
  s = Now();
  ASSERT_EQ(s["guide"], 2) << "the tap on a product finishes the step";

  // Step 2: the panels appear with the hand on the collect button, which pays the pile into cash.
  EXPECT_TRUE(s["mainScreen"]["panelsShown"]);
  EXPECT_EQ(s["mainScreen"]["hand"], "collect");
  ASSERT_TRUE(PlayUntil([](const json& n) { return Pile(n) > 0; }, 30));
  s = Now();
  const double pile = Pile(s), cash = Cash(s);
  Tap(kCollect);
  s = Now();
  EXPECT_EQ(Cash(s), cash + pile);
  EXPECT_EQ(Pile(s), 0.0);
  ASSERT_EQ(s["guide"], 3);
  EXPECT_EQ(s["mainScreen"]["hand"], nullptr);

  // Step 3: once the arm's level-up is affordable its pointers show; its panel levels it and closes.
  const double armCost = s["factories"][0]["arm"]["upgradeCost"].get<double>();
  ASSERT_TRUE(CollectUntil(armCost, 120));
  EXPECT_TRUE(Shown(Arm_UI().guide)) << "the pointer on the arm's hint";
  s = Now();
  ASSERT_TRUE(s["panels"]["armHint"].is_string());
  Tap(s["panels"]["armHint"]);
  Seconds(0.5);  // the panel's opening clip
  s = Now();
  ASSERT_EQ(s["panels"]["open"], "arm");
  EXPECT_TRUE(s["panels"]["panel"]["guide2"]) << "the pointer on the level-up button";
  const double beforeArm = Cash(s);
  Tap(s["panels"]["panel"]["buttons"]["upgrade"]);
  s = Now();
  EXPECT_EQ(s["factories"][0]["arm"]["level"], 2);
  EXPECT_EQ(Cash(s), beforeArm - armCost);
  ASSERT_EQ(s["guide"], 4);
  EXPECT_EQ(s["panels"]["open"], "none") << "the arm panel closes itself";

  // Step 4: floor 1's hint shows from this step; its panel's level-up finishes the step.
  const double floorCost = FloorOf(s, 1)["upgradeCost"].get<double>();
  ASSERT_TRUE(CollectUntil(floorCost, 600));
  s = Now();
  ASSERT_FALSE(s["panels"]["hints"].empty());
  EXPECT_EQ(s["panels"]["hints"][0]["floor"], 1);
  EXPECT_TRUE(Shown(Floor_UI(1).guide)) << "the pointer on floor 1's hint";
  Tap(s["panels"]["hints"][0]["path"]);
  Seconds(0.5);
  s = Now();
  ASSERT_EQ(s["panels"]["open"], "floor 1");
  EXPECT_TRUE(s["panels"]["panel"]["guide2"]);
  const double beforeFloor = Cash(s);
  Tap(s["panels"]["panel"]["buttons"]["upgrade"]);
  s = Now();
  EXPECT_EQ(FloorOf(s, 1)["level"], 2);
  EXPECT_EQ(Cash(s), beforeFloor - floorCost);
  ASSERT_EQ(s["guide"], 5);
  // A tap on the empty ground closes the panel.
  TapWorld({6, 0, 6});
  EXPECT_EQ(Now()["panels"]["open"], "none");

  // Step 5: the bubble of the first new product, with its marker; tapping it shows the product.
  ItemBubbleView* bubble = View().BoxLineView ? View().BoxLineView->itemBubble.get() : nullptr;
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(PlayUntil([&](const json&) { return bubble->go->activeInHierarchy(); }, 600))
      << "no new product level in ten minutes of play";
  EXPECT_TRUE(Shown(bubble->guide));
  TapWorld(bubble->Tran->position());
  s = Now();
  ASSERT_EQ(s["guide"], 6);
  ASSERT_TRUE(s["newFloor"].is_object());
  EXPECT_EQ(s["newFloor"]["product"], 2);
  Tap(kNewFloorOk);
  EXPECT_EQ(Now()["newFloor"], nullptr);

  // After the tutorial: floors 2 and 3 by their panel. Their prices would take
  // an hour of collecting, so the cash is granted.
  Run("addcash 1e7");
  for (int floor : {2, 3}) {
    SCOPED_TRACE("floor " + std::to_string(floor));
    s = Now();
    ASSERT_EQ(s["panels"]["factory"]["floor"], floor);
    ASSERT_EQ(s["panels"]["factory"]["panel"], "permit");
    const double cost = FloorOf(s, floor)["unlockCost"].get<double>();
    double before = Cash(s);
    Tap(s["panels"]["factory"]["buttons"]["permit"]);
    s = Now();
    EXPECT_EQ(FloorOf(s, floor)["state"], "WaitCutDown");
    EXPECT_EQ(Cash(s), before - cost) << "the build permit";
    ASSERT_EQ(s["panels"]["factory"]["panel"], "timer");
    EXPECT_FALSE(s["panels"]["factory"]["timer"].get<std::string>().empty());

    Tap(s["panels"]["factory"]["buttons"]["ad"]);
    Frames(2);  // the ad completes at the next frame
    s = Now();
    EXPECT_EQ(FloorOf(s, floor)["state"], "CompleteCutDown");
    ASSERT_EQ(s["panels"]["factory"]["panel"], "unlock");

    before = Cash(s);
    Tap(s["panels"]["factory"]["buttons"]["unlock"]);
    s = Now();
    EXPECT_EQ(FloorOf(s, floor)["state"], "Unlock");
    EXPECT_EQ(Cash(s), before - cost) << "the final payment";
    ASSERT_EQ(s["newFloor"]["floor"], floor);
    Tap(kNewFloorOk);
    EXPECT_EQ(Now()["factories"][0]["count"], floor);
  }
}

}  // namespace
}  // namespace bw::test
