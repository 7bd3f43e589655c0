/*
 * Runs the flying bonus from its entry to its exit. Update shows it when BoostMgr asks for it;
 * Show then draws the offer and Reset starts the entry flight, whose end begins a chain of hover
 * flights in RepeMove. After REWARD_DISAPPEAR_TIME, RecycleMove flies it out and Hide puts it
 * away, while a click hides it at once and opens the offer window. Points are stored relative to
 * the UI camera and pass through ToWorld before they reach a tween.
 */
#include "ui/fly_reward_proxy.h"

#include "core/co_delegator.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/factory_mgr.h"
#include "engine/camera/camera.h"
#include "engine/camera/ui_camera.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "ui/fly_reward_window.h"

namespace bw {

namespace {

constexpr float kEnterTime = 2.0f;
constexpr float kLeaveTime = 2.0f;
constexpr float kPathLift = 1.2f;  // the path starts a little above where the bonus is

// One model per offer, in the order of rewardModelList.
constexpr int ModelOf(FlyRewardType type) {
  switch (type) {
    case FlyRewardType::AutoCollect:
      return 0;
    case FlyRewardType::Boost:
      return 1;
    case FlyRewardType::Coin:
      break;
  }
  return 2;
}

engine::PathOptions Curved() {
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  options.resolution = 10;
  return options;
}

}  // namespace

FlyRewardProxy::FlyRewardProxy(engine::GameObject* go) : ItemGO(go) {
  if (!ItemGO) return;
  Trans = &ItemGO->transform();
  if (auto* fly = Util::GetChildControl<engine::Transform>(ItemGO, "Button/fly"))
    for (int i = 0; i < fly->childCount(); ++i) rewardModelList.push_back(&fly->GetChild(i)->gameObject());
  // All points are shifted once, here. repePos has to move together with posList, because
  // PickRepePos compares them for equality: its start value is the first hover point, so the first
  // entry goes to one of the other two.
  spawnPos += offsetPos;
  repePos += offsetPos;
  for (engine::Vector3& p : posList) p += offsetPos;
  ItemGO->SetActive(false);
}

// The tweens and the coroutine call back into this object, so they have to stop before it goes.
FlyRewardProxy::~FlyRewardProxy() { StopMove(); }

void FlyRewardProxy::OnOpen() {
  if (ItemGO) ItemGO->SetActive(false);
  subs_.Add<&FlyRewardProxy::OnShowFlyReward>(SendType::ShowFlyReward, this);
}

void FlyRewardProxy::OnClose() {
  if (ItemGO) ItemGO->SetActive(false);
  subs_.Clear();
}

void FlyRewardProxy::OnShowFlyReward(Payload) {
  isRecycle = false;
  Show();
}

bool FlyRewardProxy::IsShown() const { return ItemGO && ItemGO->activeSelf(); }

float FlyRewardProxy::SecondsLeft() const {
  if (!IsShown() || isRecycle) return 0.0f;
  // Counted from the start of the entry flight: shown at 100 s, the bonus has 18 s left at 112 s.
  const double left = REWARD_DISAPPEAR_TIME - (engine::Time::time() - startTime);
  return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

engine::Vector3 FlyRewardProxy::ToWorld(engine::Vector3 local) const {
  const engine::Camera* camera = engine::UICamera::Find();
  // Without a UI camera the local point is taken as the world point.
  return camera ? camera->transform().position() + local : local;
}

engine::Vector3 FlyRewardProxy::LocalPosition() const {
  if (!Trans) return {};
  // ToWorld of the zero vector is the camera's position, or zero without a camera, so this undoes
  // ToWorld in both cases.
  return Trans->position() - ToWorld({});
}

void FlyRewardProxy::Show() {
  if (!ItemGO) return;
  // No income yet, nothing to offer: the bonus stays hidden (and still) and the next frame tries again.
  const double amount = FactoryMgr::Instance().FlyGold();
  if (!(amount > 0.0)) return;
  Reset();
  // Drawn after the income check, so no offer is drawn for a bonus that stays hidden.
  curRewardType = BoostMgr::Instance().DrawFlyReward();
  // A boost keeps the last cash amount; it pays none.
  if (curRewardType == FlyRewardType::Coin) reward = amount;
  if (curRewardType == FlyRewardType::AutoCollect) reward = 0.0;
  ShowModel(ModelOf(curRewardType));
  ItemGO->SetActive(true);
}

void FlyRewardProxy::ShowModel(int index) {
  for (size_t i = 0; i < rewardModelList.size(); ++i)
    rewardModelList[i]->SetActive(static_cast<int>(i) == index);
}

void FlyRewardProxy::Reset() {
  // Earlier flights must end first, or two tweens would move the same transform.
  StopMove();
  PickRepePos();
  isRecycle = false;
  Trans->SetPosition(ToWorld(spawnPos));
  startTime = engine::Time::time();
  dir = 1;
  moveTW = engine::Tweens::Move(*Trans, ToWorld(repePos), kEnterTime)
               .SetEase(engine::Ease::InOutQuad)
               .OnComplete([this] {
                 // The handle is emptied before the hover flights begin, as this tween is over.
                 moveTW = {};
                 RepeMove();
               });
}

void FlyRewardProxy::Update() {
  if (!ItemGO) return;
  if (BoostMgr::Instance().IsShowFly && !IsShown()) {
    if (moveTW.IsActive() && repeTW.IsActive())
      ItemGO->SetActive(true);
    else
      Show();
  }
  if (IsShown() && !isRecycle && engine::Time::time() - startTime >= REWARD_DISAPPEAR_TIME) {
    // Set before the exit flight, so that this block runs once per appearance and SecondsLeft
    // reports 0 from here on.
    isRecycle = true;
    StopMove();
    RecycleMove();
  }
}

void FlyRewardProxy::OnRewardClick() {
  if (!IsShown()) return;
  // Hide leaves curRewardType and reward untouched, so both can still be handed to the window.
  Hide();
  if (FlyRewardWindow* window = FlyRewardWindow::Instance()) window->OpenWindow(curRewardType, reward);
}

void FlyRewardProxy::PickRepePos() {
  engine::Vector3 next = repePos;
  // Draws until the point differs from the last one, so posList must hold at least two different
  // points or this would not end.
  while (next == repePos)
    next = posList[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(posList.size())))];
  repePos = next;
}

FlyRewardProxy::Path FlyRewardProxy::GetMovePath(engine::Vector3 start, engine::Vector3 end) {
  Path path;
  const float n = static_cast<float>(kPathPoints);
  path[0] = {start.x, kPathLift * start.y, start.z};
  // Each step covers a fifth of the x distance, and the height swings above and below the lifted
  // start. From x 2 to -2 the points lie at 2, 1.2, 0.4 and -0.4; the fifth is then replaced by
  // the exact end.
  for (size_t i = 1; i < kPathPoints; ++i) {
    const float r = i % 2 == 1 ? engine::Random::Range(0.05f, 0.15f) : engine::Random::Range(-0.15f, -0.05f);
    path[i] = {path[i - 1].x + (end.x - start.x) / n, kPathLift * start.y + r, Z_POS};
  }
  path[kPathPoints - 1] = end;
  return path;
}

void FlyRewardProxy::RepeMove() {
  PickRepePos();
  // Flipping the sign mirrors the target, so flights alternate sides: after the entry, a point at
  // x 2 is flown to at -2. A point at x 0 stays in the middle.
  dir = -dir;
  Path path = GetMovePath(LocalPosition(), {repePos.x * static_cast<float>(dir), repePos.y, repePos.z});
  for (engine::Vector3& p : path) p = ToWorld(p);
  repeTW = engine::Tweens::Path(*Trans, path, ANIM_TIME, Curved())
               .SetEase(engine::Ease::InOutQuad)
               .OnComplete([this] { repeTW = {}; });
  // The coroutine, not the tween's end, starts the next flight: 4 s of flying plus 3 s of waiting
  // make one round of 7 s.
  routine_ = CoDelegator::Instance().StartCoroutine(WaitAndRepeMove());
}

engine::Routine FlyRewardProxy::WaitAndRepeMove() {
  co_await engine::WaitForSeconds{ANIM_TIME + WAIT_TIME};
  // Must come before RepeMove, which stores the next coroutine's handle here; clearing it
  // afterwards would leave StopMove unable to stop that one.
  routine_ = {};
  RepeMove();
}

// Also runs before anything has moved, so empty handles have to pass through it without effect.
void FlyRewardProxy::StopMove() {
  moveTW.Kill();
  repeTW.Kill();
  moveTW = repeTW = {};
  if (routine_ != engine::RoutineHandle{}) CoDelegator::Instance().StopCoroutine(routine_);
  routine_ = {};
}

void FlyRewardProxy::RecycleMove() {
  // Leaves on the side given by dir: x 4 when it is 1, x -4 when it is -1.
  Path path = GetMovePath(LocalPosition(), {spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z});
  for (engine::Vector3& p : path) p = ToWorld(p);
  repeTW = engine::Tweens::Path(*Trans, path, kLeaveTime, Curved())
               .SetEase(engine::Ease::InOutQuad)
               .OnComplete([this] {
                 Hide();
                 repeTW = {};
               });
}

void FlyRewardProxy::Hide() {
  // Sent before the node is switched off, so receivers that ask during the message still find the
  // bonus shown.
  Send::SendMsg(SendType::HideFlyReward);
  StopMove();
  if (ItemGO) ItemGO->SetActive(false);
}

}  // namespace bw
