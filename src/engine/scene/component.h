// Base of every behaviour attached to a GameObject. The scene calls the hooks
// in the usual order: Awake when the object first becomes active, OnEnable and
// OnDisable as the component becomes active-and-enabled or stops being so,
// Start before its first Update, Update and LateUpdate each frame, OnDestroy
// once before it is freed.
#pragma once

#include <string_view>

namespace bw::engine {

class GameObject;
class Transform;
class Collider;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // A clip event of an animator on the same object.
  virtual void OnAnimationEvent(std::string_view) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;
};

}  // namespace bw::engine
