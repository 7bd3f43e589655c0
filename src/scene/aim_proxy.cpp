/*
 * Aims a two-part turret at a tagged product. Trigger events choose the target, and Update then
 * swings muzzleTran around the vertical axis a little each frame and tilts muzzleTran_1 at once.
 * Load must have resolved the nodes first, as Update does nothing without muzzleTran.
 */
#include "scene/aim_proxy.h"

#include <algorithm>

#include "engine/fx/trail_renderer.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

namespace {

// How quickly the turret swings toward its target, per second.
constexpr float kTurnRate = 6.0f;
// The barrel's tilt on top of the look angle, in degrees.
constexpr float kBarrelTilt = 7.0f;

// Null when the field gives no node, which leaves that part of the turret unset.
engine::Transform* NodeRef(const engine::TemplateFields& fields, std::string_view key) {
  engine::GameObject* node = fields.GetObjectRef(key);
  return node ? &node->transform() : nullptr;
}

}  // namespace

void AimProxy::Load(const engine::TemplateFields& fields) {
  if (engine::GameObject* node = fields.GetObjectRef("trail"))
    trail = node->GetComponent<engine::TrailRenderer>();
  muzzleTran = NodeRef(fields, "muzzleTran");
  muzzleTran_1 = NodeRef(fields, "muzzleTran_1");
  point = NodeRef(fields, "point");
  offest = fields.GetFloat("offest", offest);
}

void AimProxy::Start() { subs_.Add<&AimProxy::OnFactoryChange>(SendType::FactoryChange, this); }

void AimProxy::OnDestroy() { subs_.Clear(); }

// The target is a bare pointer to a product's transform, so it is dropped here without waiting for
// a trigger exit.
void AimProxy::OnFactoryChange(Payload) { target = nullptr; }

void AimProxy::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Product")) target = &other.transform();
}

// With A and then B inside, A leaving changes nothing, because B is the target by then.
void AimProxy::OnTriggerExit(engine::Collider& other) {
  if (target == &other.transform()) target = nullptr;
}

void AimProxy::Update() {
  if (!target || !muzzleTran) return;
  // The direction to the target is turned by offest degrees around the up axis before it is
  // followed.
  engine::Vector3 d = engine::Quaternion::AngleAxis(offest, engine::Vector3::up()) *
                      (target->position() - muzzleTran->position());
  if (d.magnitude() > 1e-5f) {
    // At 60 frames a second the step is 0.1 of the way; the cap stops a frame longer than 1/6
    // second from overshooting.
    float step = std::min(1.0f, engine::Time::deltaTime() * kTurnRate);
    engine::Vector3 forward = engine::Vector3::Lerp(muzzleTran->forward(), d.normalized(), step);
    // Blending two nearly opposite directions can give almost zero, which has no direction to look
    // along.
    if (forward.magnitude() > 1e-5f) muzzleTran->SetRotation(engine::Quaternion::LookRotation(forward));
    // Keeps the yaw alone, so a higher or lower target does not tip the turning part.
    muzzleTran->SetLocalEulerAngles({0.0f, muzzleTran->localEulerAngles().y, 0.0f});
  }
  if (muzzleTran_1) {
    // The pitch that LookAt finds around x is moved to the z axis with the tilt added: 20 degrees
    // becomes 27.
    muzzleTran_1->LookAt(target->position());
    muzzleTran_1->SetLocalEulerAngles({0.0f, 0.0f, muzzleTran_1->localEulerAngles().x + kBarrelTilt});
  }
}

}  // namespace bw
