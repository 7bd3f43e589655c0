// The loaded scene: owns every GameObject, and runs one frame in a fixed order:
// pending Starts, Update, then each registered system by phase (routines,
// tweens, animation, ...), LateUpdate, and finally the deferred destroys.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace bw::engine {

// Where a system runs within the frame; systems of one phase run in registration order.
enum class FramePhase {
  EarlyUpdate,  // before any Update: input snapshot, trigger contacts
  Routines,     // after Update: frame routines resume
  Tweens,       // after routines
  Animation,    // animators, particles, spline movers
  AfterLateUpdate,
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step() = 0;
  // The object is being destroyed: drop everything bound to it.
  virtual void OnObjectDestroyed(GameObject&) {}
};

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // The scene the game runs in, created on first use.
  static Scene& Current();

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* object);
  void DestroyImmediate(GameObject* object);
  // Destroys every object now, as unloading the scene would; systems stay registered.
  void Clear();

  const std::vector<Transform*>& roots() const { return roots_; }
  // First object with that name, searched depth-first from the roots (active or not).
  GameObject* Find(std::string_view name) const;
  // Object by path from a root ("Canvas/Win_MainWindow/Root"), or nullptr.
  GameObject* FindByPath(std::string_view path) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Transform* r : roots_)
      if (T* t = r->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  std::size_t objectCount() const { return objects_.size(); }

  // Registers a system for the rest of the scene's life (the scene does not own it).
  void AddSystem(FramePhase phase, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  // Runs one frame of the given real duration (Time is advanced here).
  void RunFrame(float unscaledDeltaTime);

 private:
  friend class GameObject;
  friend class Transform;

  void AddRoot(Transform& t);
  void RemoveRoot(Transform& t);
  void Register(Component* c) { newComponents_.push_back(c); }
  void DestroyNow(GameObject* object);
  void FlushDestroyed();
  void CollectDead();
  void StepPhase(FramePhase phase);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> components_;     // started, updated each frame
  std::vector<Component*> newComponents_;  // waiting for Start
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::pair<GameObject*, Component*>> pendingComponentDestroy_;
  struct SystemEntry {
    FramePhase phase;
    FrameSystem* system;
  };
  std::vector<SystemEntry> systems_;
  bool deadComponents_ = false;
};

}  // namespace bw::engine
