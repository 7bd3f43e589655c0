// What the factory scene pays, without a scene. The factory on screen earns
// the live sum of its open floors' income per second (not the stored
// FloorsPerSecondIncome, which lags behind arm, research and CEO changes); one
// product per arm interval rides past the open floors, levels up by their
// Attack and is packed for the stars of the level it reached. Floor and arm
// profits are re-read on the messages the scene re-reads them on.
#pragma once

#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"

namespace bw {
class FactoryInfo;
class FloorInfo;
}  // namespace bw

namespace bw::balance {

class SceneStandIn {
 public:
  SceneStandIn();
  SceneStandIn(const SceneStandIn&) = delete;
  SceneStandIn& operator=(const SceneStandIn&) = delete;

  // One frame of dt seconds of the current factory's production.
  void Step(float dt);
  // Re-reads research and achievement bonuses of the factory's floors and arm,
  // as the factory view does for the factory on screen.
  static void RefreshProfit(FactoryInfo& factory);
  // Floors opened since the last call, oldest first.
  std::vector<FloorInfo*> TakeOpenedFloors();
  int64_t PackedProducts() const { return packed_; }

 private:
  struct ProductLevel {
    int32_t count = 0;
    double star = 0.0;
  };

  // One product's ride past the open floors; returns the stars it is packed for.
  double PackProduct(FactoryInfo& factory, float speed);
  void OnProfitChange(Payload objs);
  void OnShowNewFloor(Payload objs);

  // Levels 1 to 10 as the product view reads them (a missing row keeps the level below's values).
  ProductLevel levels_[11];
  float productTime_ = 0.0f;
  // Income below one coin waits here: the pile only holds whole coins.
  double unpaid_ = 0.0;
  int64_t packed_ = 0;
  std::vector<FloorInfo*> opened_;
  MsgSubscriptions subs_;
};

}  // namespace bw::balance
