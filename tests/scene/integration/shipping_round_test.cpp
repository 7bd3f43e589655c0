// Minutes of play through the console: products fill boxes, every `collect`
// sends the worker for the waiting boxes, he loads them all onto the truck, a
// full truck drives off and the next one comes; nothing pooled is left behind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scene/box_line_view.h"
#include "scene/box_view.h"
#include "scene/robotic_view.h"
#include "scene/shipping_game.h"

namespace bw::test {
namespace {

class ShippingRoundTest : public ShippingGame {
 protected:
  // Advances in steps of a quarter second until the state line satisfies done.
  template <typename Done>
  nlohmann::json AdvanceUntil(Done done, double seconds) {
    nlohmann::json state = GameState();
    for (double t = 0; t < seconds && !done(state); t += 0.25) {
      Cmd("advance 0.25");
      state = GameState();
    }
    return state;
  }
  static int LoadingTruckBoxes(const nlohmann::json& s) {
    for (const auto& truck : s["trucks"])
      if (truck["loading"]) return truck["boxes"];
    return -1;
  }
};

TEST_F(ShippingRoundTest, TheWorkerCarriesEveryWaitingBoxToTheTruckAndThePoolCountsComeBack) {
  const char* pooled[] = {"Box", "BoxItems", "Props", "car", "worker", "coinCount", "coinCount_1"};
  std::map<std::string, int> start;
  for (const char* name : pooled) start[name] = InUse(name);
  ASSERT_EQ(start["car"], 1);
  ASSERT_EQ(start["worker"], 1);

  Cmd("guide skip");
  OpenFirstFloor();
  int trips = 0, trucksGone = 0;
  while (trucksGone == 0 || trips < 2) {
    ASSERT_LT(trips, 40) << "the first truck never filled up";
    nlohmann::json s = AdvanceUntil([](const nlohmann::json& st) { return st["boxes"] > 0; }, 120);
    ASSERT_GT(s["boxes"], 0) << "no box closed onto the line";
    s = AdvanceUntil([](const nlohmann::json& st) { return st["worker"]["state"] == "Idle"; }, 60);
    int before = LoadingTruckBoxes(s);
    size_t trucks = s["trucks"].size();
    ASSERT_EQ(Cmd("collect").rfind("ok", 0), 0u);
    s = AdvanceUntil([](const nlohmann::json& st) { return st["worker"]["state"] == "CarryReady"; }, 60);
    ASSERT_EQ(s["worker"]["state"], "CarryReady");
    int carried = s["worker"]["boxes"];
    EXPECT_GE(carried, 1);
    s = AdvanceUntil([](const nlohmann::json& st) { return st["worker"]["state"] == "Idle"; }, 10);
    ASSERT_EQ(s["worker"]["state"], "Idle");
    ++trips;
    if (s["trucks"].size() > trucks || before + carried >= 15) {
      EXPECT_GE(before + carried, 15) << "a truck leaves full";
      ++trucksGone;
    } else {
      EXPECT_EQ(LoadingTruckBoxes(s), before + carried) << "every box he took went onto the truck";
    }
  }

  // Production stops; the belt empties; the last boxes are carried.
  Arm().go->SetActive(false);
  AdvanceUntil([](const nlohmann::json& st) { return st["products"].empty(); }, 120);
  nlohmann::json s = GameState();
  if (s["boxes"] > 0) {
    s = AdvanceUntil([](const nlohmann::json& st) { return st["worker"]["state"] == "Idle"; }, 60);
    Cmd("collect");
    s = AdvanceUntil([](const nlohmann::json& st) { return st["worker"]["state"] == "CarryReady"; }, 60);
  }
  s = AdvanceUntil(
      [](const nlohmann::json& st) { return st["worker"]["state"] == "Idle" && st["trucks"].size() == 1; },
      60);
  Cmd("advance 3");  // the floating amounts' two seconds
  s = GameState();
  EXPECT_EQ(s["boxes"], 0);
  EXPECT_EQ(s["worker"]["boxes"], 0);
  ASSERT_EQ(s["trucks"].size(), 1u) << "the full trucks reached their route's end";

  // Every box still out of the pool is on the truck or is the open idle box
  // (with its product models); everything else is back where it started.
  BoxView& idle = *View().BoxLineView->idleBox;
  EXPECT_EQ(InUse("Box"), start["Box"] + LoadingTruckBoxes(s));
  EXPECT_EQ(InUse("BoxItems"), start["BoxItems"] + static_cast<int>(idle.models.size()));
  for (const char* name : {"Props", "car", "worker", "coinCount", "coinCount_1"})
    EXPECT_EQ(InUse(name), start[name]) << name;
}

}  // namespace
}  // namespace bw::test
