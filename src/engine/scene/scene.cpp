/*
 * Owns the scene's objects and drives a frame: early systems, pending Starts, Update, routines,
 * tweens, animation, LateUpdate, late systems, then queued destruction. Destroy only queues an
 * object, while DestroyImmediate and the end-of-frame flush both go through DestroyNow, which runs
 * the callbacks and frees the whole subtree. Callbacks may add or destroy things while a list is
 * being walked, so removal writes null into the pointer lists and the loops go by index and skip
 * nulls. CollectDead closes those gaps once the frame's loops are over.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/replay/recorder.h"
#include "engine/scene/time.h"
#include "engine/time/clock.h"

namespace bw::engine {

namespace {

template <typename T>
void NullOut(std::vector<T*>& list, const T* item) {
  // Nulled in place rather than erased, so that an index loop already running over the list
  // neither skips nor repeats an entry.
  for (T*& p : list)
    if (p == item) p = nullptr;
}

template <typename T>
void Compact(std::vector<T*>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
  // Systems may already be gone; nothing is bound to a dying scene anyway.
  systems_.clear();
  Clear();
}

Scene& Scene::Current() {
  // Never destroyed: the game's singletons keep pointers into it until exit.
  static Scene* scene = new Scene();
  return *scene;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* go = objects_.back().get();
  // A parent that belongs to another scene is ignored, and the object becomes a root here.
  if (parent && &parent->gameObject().scene() == this) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    roots_.push_back(&go->transform_);
  }
  return go;
}

void Scene::Destroy(GameObject* object) {
  // The same object may be queued twice, since destroyed_ is set only in DestroyNow, which also
  // nulls the remaining entries for it.
  if (object && !object->destroyed_) pendingDestroy_.push_back(object);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (object && !object->destroyed_) DestroyNow(object);
}

void Scene::Clear() {
  // Destroy callbacks may create objects; they go too.
  while (!roots_.empty()) DestroyNow(&roots_.back()->gameObject());
  CollectDead();
}

void Scene::AddRoot(Transform& t) { roots_.push_back(&t); }

void Scene::RemoveRoot(Transform& t) {
  auto it = std::find(roots_.begin(), roots_.end(), &t);
  if (it != roots_.end()) roots_.erase(it);
}

GameObject* Scene::Find(std::string_view name) const {
  // Pushed in reverse so that the first root is popped first; with children pushed the same way,
  // the search runs depth-first in sibling order.
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (t->gameObject().name() == name) return &t->gameObject();
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

GameObject* Scene::FindByPath(std::string_view path) const {
  size_t slash = path.find('/');
  // For "ui/win/ok" the root name is "ui" and the rest, "win/ok", is searched below it. Without a
  // slash, substr takes the whole path as the root name.
  std::string_view rootName = path.substr(0, slash);
  for (Transform* r : roots_) {
    if (r->gameObject().name() != rootName) continue;
    if (slash == std::string_view::npos) return &r->gameObject();
    // Roots may share a name, so a miss under one goes on to the next.
    if (Transform* t = r->Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void Scene::AddSystem(FramePhase phase, FrameSystem* system) {
  if (!system) return;
  for (const SystemEntry& e : systems_)
    if (e.system == system) return;
  // Within a phase, systems step in the order they were added.
  systems_.push_back({phase, system});
}

void Scene::RemoveSystem(FrameSystem* system) {
  for (SystemEntry& e : systems_)
    if (e.system == system) e.system = nullptr;
}

void Scene::StepPhase(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase && systems_[i].system) systems_[i].system->Step();
}

void Scene::RunFrame(float unscaledDeltaTime) {
  Recorder::Frame(unscaledDeltaTime, Clock::Current().UtcNowMicros());
  Time::BeginFrame(unscaledDeltaTime);
  StepPhase(FramePhase::EarlyUpdate);

  // Start runs before a component's first Update, once it is active and enabled.
  for (size_t i = 0; i < newComponents_.size(); ++i) {
    Component* c = newComponents_[i];
    // A component that is not active yet keeps its place and is tried again next frame.
    if (!c || !c->isActiveAndEnabled()) continue;
    // Moved to components_ before Start runs, so that a destruction triggered by Start finds the
    // pointer there and can null it.
    newComponents_[i] = nullptr;
    c->started_ = true;
    components_.push_back(c);
    c->Start();
  }
  Compact(newComponents_);

  // Components started just above are already in the list, so they get their first Update in this
  // same frame.
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->Update();
  StepPhase(FramePhase::Routines);
  StepPhase(FramePhase::Tweens);
  StepPhase(FramePhase::Animation);
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->LateUpdate();
  StepPhase(FramePhase::AfterLateUpdate);

  // Objects queued during the frame still took part in its remaining phases; they go only now.
  FlushDestroyed();
  CollectDead();
}

void Scene::FlushDestroyed() {
  // Destroy callbacks may queue more, and DestroyNow clears queued entries of the
  // objects it frees, so take one entry at a time.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // Whole objects go before single components: DestroyNow drops the queued component entries of
    // the objects it frees, so the entry read below still points to a live component.
    if (!pendingDestroy_.empty()) {
      GameObject* go = pendingDestroy_.front();
      pendingDestroy_.erase(pendingDestroy_.begin());
      if (go) DestroyNow(go);
      continue;
    }
    auto [go, c] = pendingComponentDestroy_.front();
    pendingComponentDestroy_.erase(pendingComponentDestroy_.begin());
    if (c->destroyed_) continue;
    if (c->enabledCalled_) {
      // Cleared before the call, so that a nested disable or destroy does not deliver OnDisable
      // again.
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    c->destroyed_ = true;
    c->OnDestroy();
    NullOut(components_, c);
    NullOut(newComponents_, c);
    deadComponents_ = true;
    auto& list = go->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [target = c](const auto& p) { return p.get() == target; });
    // This frees the component, which is why the scene's lists were cleared of it first.
    if (it != list.end()) list.erase(it);
  }
}

void Scene::DestroyNow(GameObject* root) {
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (go->destroyed_) continue;
    // Marked before any callback runs, so a callback that destroys part of this subtree again is
    // ignored.
    go->destroyed_ = true;
    subtree.push_back(go);
    for (Transform* child : go->transform_.children_) stack.push_back(&child->gameObject());
  }
  // The whole subtree gets OnDisable before any of it gets OnDestroy, and nothing is freed until
  // both are done, so callbacks can still reach their relatives.
  for (GameObject* go : subtree)
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (Component* c = go->components_[i].get(); c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      c->OnDestroy();
    }
    // Systems hear of the object after its own components, while it is still allocated;
    // RoutineRunner uses this to stop the routines the object owns.
    for (size_t i = 0; i < systems_.size(); ++i)
      if (systems_[i].system) systems_[i].system->OnObjectDestroyed(*go);
  }
  for (GameObject* go : subtree) {
    for (const auto& c : go->components_) {
      NullOut(components_, c.get());
      NullOut(newComponents_, c.get());
    }
    NullOut(pendingDestroy_, go);
    std::erase_if(pendingComponentDestroy_, [go](const auto& entry) { return entry.first == go; });
  }
  deadComponents_ = true;
  // Only the top is detached, as the links below it disappear with their objects.
  root->transform_.DetachFromParent();
  for (GameObject* go : subtree) {
    go->activeInHierarchy_ = false;
    auto it = std::find_if(objects_.begin(), objects_.end(), [go](const auto& p) { return p.get() == go; });
    if (it != objects_.end()) {
      // Held in a local so that the destructor runs after objects_ is consistent again. The last
      // element fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
      std::unique_ptr<GameObject> dying = std::move(*it);
      *it = std::move(objects_.back());
      objects_.pop_back();
    }
  }
}

void Scene::CollectDead() {
  if (!deadComponents_) return;
  // The flag lets frames in which nothing was destroyed skip the sweep. Compacting shifts indices,
  // so it must not run inside a loop over these lists.
  deadComponents_ = false;
  Compact(components_);
  Compact(newComponents_);
  Compact(pendingDestroy_);
  systems_.erase(
      std::remove_if(systems_.begin(), systems_.end(), [](const SystemEntry& e) { return !e.system; }),
      systems_.end());
}

}  // namespace bw::engine
