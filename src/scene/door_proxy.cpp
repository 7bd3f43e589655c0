#include "scene/door_proxy.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace bw {

void DoorProxy::Start() { animator = gameObject().GetComponent<engine::Animator>(); }

void DoorProxy::OnTriggerEnter(engine::Collider& other) { SetOpen(other, true); }

void DoorProxy::OnTriggerExit(engine::Collider& other) { SetOpen(other, false); }

void DoorProxy::SetOpen(engine::Collider& other, bool open) {
  // Contacts can come before Start (a worker placed in the doorway).
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  if (animator && other.gameObject().CompareTag(kTag)) animator->SetBool("Open", open);
}

}  // namespace bw
