// A door of the factory that opens while a collider tagged "Worker" (the
// worker, a truck) stands in its trigger volume.
#pragma once

#include "engine/scene/component.h"

namespace bw::engine {
class Animator;
class Collider;
}  // namespace bw::engine

namespace bw {

class DoorProxy : public engine::Component {
 public:
  static constexpr const char* kTag = "Worker";

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Animator* animator = nullptr;

 private:
  void SetOpen(engine::Collider& other, bool open);
};

}  // namespace bw
