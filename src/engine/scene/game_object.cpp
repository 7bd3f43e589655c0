/*
 * Keeps each object's effective active state and delivers the component hooks that follow from it.
 * SetActive recomputes the state from the parent, and RefreshActive calls the hooks on the
 * object's components before descending to the children; Attach and SetEnabled do this for a
 * single component. The awoken_ and enabledCalled_ flags are set before the hook runs, so a hook
 * that re-enters this code does not trigger the same call twice.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"

namespace bw::engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Scene::Current().CreateGameObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object) object->scene().DestroyImmediate(object);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* parent = transform_.parent();
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  // With an inactive parent, SetActive(true) leaves the result false, so no hooks run and the
  // subtree is not visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have disabled the component or deactivated the object, so both are checked after
      // it.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  // Passes the member rather than the local value, because a hook may have changed the state
  // during the walk.
  for (size_t i = 0; i < transform_.children_.size(); ++i)
    transform_.children_[i]->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // Linked, stored and registered before Awake, so that hook can already reach its object and find
  // the component. On an inactive object, Awake is left to RefreshActive.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && activeInHierarchy_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
}

void GameObject::DestroyComponent(Component* component) {
  if (!component || component->gameObject_ != this || component->destroyed_) return;
  // Only queued, so a hook can remove its own component without freeing it mid-call.
  scene_->pendingComponentDestroy_.push_back({this, component});
}

}  // namespace bw::engine
