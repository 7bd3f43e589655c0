// The floor component of a floor's scene object: how the floor raises its
// processings (machine clip events, trigger contacts of products, or its own
// timer with an optional gun), and the machine speed of the bound floor.
#pragma once

#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "scene/process_type.h"

namespace bw::engine {
class Animator;
class GameObject;
class ParticleSystem;
class TemplateFields;
class Transform;
}  // namespace bw::engine

namespace bw {

class AniEventProxy;
class FloorView;
class ProductView;
class RoboticView;

class FloorProxy : public engine::Component {
 public:
  engine::GameObject* ItemParent = nullptr;
  engine::Animator* animator = nullptr;
  ProcessType type = ProcessType::AnimatorEvent;
  engine::Transform* processPoint = nullptr;
  engine::Transform* bulletPos = nullptr;
  // The gun's muzzle flash, "joint1/joint2/joint3/Bullet"; absent on floors without a gun.
  engine::ParticleSystem* Fx = nullptr;
  FloorView* floorView = nullptr;
  AniEventProxy* aniEvent = nullptr;
  RoboticView* roboticView = nullptr;
  float curTime = 0.0f;
  float intervalTime = 0.0f;
  float effectDis = 1.0f;
  float TimeMul = 1.0f;

  void SetData(FloorView* view);
  // Timer period and machine speed from the floor's current level and boosts.
  void Refresh();
  // The machine clip's speed while a product is in reach; it holds still (speed 0) otherwise.
  float MachineSpeed() const;
  void ClearData();
  // A machine clip event: processes the products in reach.
  void ProcessEvent();
  // The timer processing of Update floors: at once, or when the shot arrives.
  void Process();

  // Template fields: "ItemParent", "animator", "processPoint", "bulletPos"
  // (node paths), "processType" (the name of `type`, a ProcessType; "type" names
  // the component itself in a template), "effectDis".
  void Load(const engine::TemplateFields& fields);
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnSpeedBoostOpen(Payload objs);
  void SetMachineSpeed();
  // Each of targets that is still on the belt is processed once.
  void ProcessProducts(const std::vector<ProductView*>& targets);

  // A shot fired and the products it was fired at (they move on while it
  // flies). Slots are reused once landed, so that firing allocates nothing.
  struct Shot {
    engine::Tween tween;
    engine::GameObject* bullet = nullptr;
    std::vector<ProductView*> targets;
  };
  void Land(size_t shot);

  std::vector<Shot> shots_;
  // The products in reach at this frame's step; the machine runs only while there are some.
  std::vector<ProductView*> work_;
  MsgSubscriptions subs_;
};

}  // namespace bw
