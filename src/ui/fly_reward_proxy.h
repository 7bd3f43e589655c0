// The bonus that flies over the factory once a minute after the tutorial: it
// enters from the right, wobbles between hover points, leaves after 30 s, and
// a tap on it opens the offer window. A plain object the main screen builds
// around its node "Root/FlyReward" and steps once per frame.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "economy/fly_reward_type.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class GameObject;
class Transform;
}  // namespace bw::engine

namespace bw {

class FlyRewardProxy {
 public:
  static constexpr float ANIM_TIME = 4.0f;
  static constexpr float WAIT_TIME = 3.0f;
  static constexpr float Z_POS = 99.0f;
  static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
  static constexpr size_t kPathPoints = 5;
  using Path = std::array<engine::Vector3, kPathPoints>;

  explicit FlyRewardProxy(engine::GameObject* go);
  ~FlyRewardProxy();
  FlyRewardProxy(const FlyRewardProxy&) = delete;
  FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

  void OnOpen();
  void OnClose();
  void OnShowFlyReward(Payload objs = {});
  void Update();
  void OnRewardClick();

  bool IsShown() const;
  // Seconds until the bonus flies off, 0 while hidden or leaving.
  float SecondsLeft() const;
  // The path's points relative to the UI camera, which is where the bonus flies.
  engine::Vector3 LocalPosition() const;

  // A wobbling path of kPathPoints points from `start` toward `end`, ending on it.
  static Path GetMovePath(engine::Vector3 start, engine::Vector3 end);

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  int dir = 1;
  double startTime = 0.0;
  engine::Vector3 offsetPos{0.0f, -1.0f, 0.0f};
  engine::Vector3 spawnPos{4.0f, 0.0f, Z_POS};
  engine::Vector3 repePos{2.0f, 3.0f, Z_POS};
  engine::Tween moveTW;
  engine::Tween repeTW;
  bool isRecycle = false;
  double reward = 0.0;
  FlyRewardType curRewardType = FlyRewardType::Coin;
  // "Bonus_1" (auto-collect), "Bonus_2" (speed boost), "Bonus_3" (cash).
  std::vector<engine::GameObject*> rewardModelList;
  std::array<engine::Vector3, 3> posList{
      {{2.0f, 3.0f, Z_POS}, {0.0f, 0.0f, Z_POS + 1.0f}, {2.0f, -3.0f, Z_POS}}};

 private:
  void Show();
  void Reset();
  void Hide();
  void PickRepePos();
  void RepeMove();
  engine::Routine WaitAndRepeMove();
  void StopMove();
  void RecycleMove();
  void ShowModel(int index);
  engine::Vector3 ToWorld(engine::Vector3 local) const;

  engine::RoutineHandle routine_;
  MsgSubscriptions subs_;
};

}  // namespace bw
