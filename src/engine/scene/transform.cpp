/*
 * Computes world poses by walking the parent chain on each call, with nothing cached, so a change
 * to an ancestor shows at once and the cost grows with depth. World setters convert the value into
 * the parent's frame and store it as a local one. A linked node is listed in one place, its
 * parent's children_ or the scene's roots_, and the reparenting and ordering methods keep it so.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace bw::engine {

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  localRotation_ =
      parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world.normalized();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scale, then rotate, then move, then hand the result to the parent. With no rotation, position 10
// and scale 2, local x 3 becomes 16.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root inwards: (16 - 10) / 2 gives 3 again. An axis with scale 0
// cannot be undone and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

// Leaves the node in no list, so the caller must relink it, as SetParent does, or free it, as
// DestroyNow does.
void Transform::DetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
  } else {
    gameObject_->scene().RemoveRoot(*this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refuse cycles: a node cannot move below its own descendant.
  if (parent && (parent == this || parent->IsChildOf(*this))) return;
  // The world pose has to be read while the old parent is still linked.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    gameObject_->scene().AddRoot(*this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 2 under a parent of scale 4 is stored as 0.5. For a parent scale of 0 the world
    // value is kept as the local one.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  gameObject_->RefreshActive();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& list = parent_ ? parent_->children_ : gameObject_->scene().roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& list = parent_ ? parent_->children_ : gameObject_->scene().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the removal, so the index counts the other siblings: moving a to 2 in [a, b, c]
  // gives [b, c, a].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  const std::vector<Transform*>& list = parent_ ? parent_->children_ : gameObject_->scene().roots();
  SetSiblingIndex(static_cast<int>(list.size()));
}

// Empty names are skipped, so "a//b" equals "a/b" and an empty path returns this node. Only the
// first child with a matching name is followed; there is no backtracking.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : node->children_)
      if (child->gameObject_->name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Transform*>(node);
}

// Also true for the node itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = gameObject_->name();
  for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject_->name() + "/" + path;
  return path;
}

}  // namespace bw::engine
