// A turret on a machine that turns toward the last product to enter its
// trigger volume and keeps its orientation once the product is gone.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class TrailRenderer;
class Transform;
}  // namespace bw::engine

namespace bw {

class AimProxy : public engine::Component {
 public:
  engine::TrailRenderer* trail = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* muzzleTran = nullptr;
  engine::Transform* muzzleTran_1 = nullptr;
  engine::Transform* point = nullptr;
  // Yaw offset of the turning part, in degrees.
  float offest = 0.0f;

  // Template fields: "trail", "muzzleTran", "muzzleTran_1", "point" (node paths), "offest".
  void Load(const engine::TemplateFields& fields);
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnFactoryChange(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
