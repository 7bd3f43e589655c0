// The factory's robotic arm at the head of the belt: the production timer that
// plays its "ProcessScale" clip, the live products the clip spawns, taps on
// products, the arm's looks by level, and its level-up panel, which a press on
// the arm opens or closes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/math/vector3.h"
#include "engine/ui/ui_event.h"
#include "scene/scene_panels.h"

namespace bw::engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace bw::engine

namespace bw {

class AniEventProxy;
class FactoryView;
class ProductView;
class RoboticInfo;

class RoboticView {
 public:
  static constexpr float MIN_DIS_PROCESS = 6.0f;

  explicit RoboticView(FactoryView* factory);
  virtual ~RoboticView();
  RoboticView(const RoboticView&) = delete;
  RoboticView& operator=(const RoboticView&) = delete;

  void SetData(bw::RoboticInfo* info);
  // Makes the arm's level-up panel (when the scene hooks can) and binds it to this view.
  void InitUI();
  void OnOpenClick();
  virtual void Refresh();
  void RefreshUI();
  void CloseUI();
  void RefreshView();
  // After a bought level: the effect, the look at levels 1, 5, 10, 15 and 20, the new interval.
  void LevelUp();
  // Research changed the arm's speed; the running timer goes on.
  void RefreshProfit();
  bool CanGuideClick() const { return products.size() > 1; }
  void ClearData();

  // The per-frame production timer.
  void Produce(float deltaTime);
  // The clip's ProduceActionEvent: a level-1 product at the start of the belt.
  void AddProduct();
  void RemoveProduct(ProductView* product);
  ProductView* GetProductFromGo(const engine::GameObject* go) const;
  // The live products closer than radius to position, in list order, into out (emptied first).
  void FindProducts(engine::Vector3 position, float radius, std::vector<ProductView*>& out) const;
  bool IsLive(const ProductView* product) const;
  // A tap at pos: every live product within MIN_DIS_PROCESS gets the tap bonus.
  void ProcessingProduct(engine::Vector3 pos);
  // Moves every live product onto the factory's current spline.
  void ChangeSpline();

  engine::GameObject* go = nullptr;
  engine::GameObject* UIGo = nullptr;
  engine::GameObject* InfoUIGo = nullptr;
  engine::Transform* Tran = nullptr;
  engine::Button* btnOpen = nullptr;
  std::unique_ptr<UpgradePanel> RoboticUI;
  engine::ParticleSystem* upFx = nullptr;
  engine::ParticleSystem* unlockFx = nullptr;
  bw::RoboticInfo* RoboticInfo = nullptr;
  FactoryView* factory;
  engine::Animator* animator = nullptr;
  AniEventProxy* aniEvent = nullptr;
  float curTime = 0.0f;
  float intervalTime = 0.0f;
  std::vector<engine::Transform*> itemList;
  std::vector<std::unique_ptr<ProductView>> products;
  float TimeMul = 1.0f;

 private:
  void OnSpeedBoostOpen(Payload objs);

  bool cleared_ = false;
  // Products that left the belt during this frame, freed at the next step
  // (their own callbacks are still on the stack when they leave).
  std::vector<std::unique_ptr<ProductView>> retired_;
  // Views of products gone, bound again to the next products: one spawns every
  // second or two, for as long as the game runs.
  std::vector<std::unique_ptr<ProductView>> idle_;
  MsgSubscriptions subs_;
  engine::UiEvent<>::Id openListener_ = 0;
};

}  // namespace bw
