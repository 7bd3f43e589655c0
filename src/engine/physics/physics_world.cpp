/*
 * Compares the registered colliders at each step and turns differences in their overlaps into
 * enter and exit callbacks on the components of both objects. Step builds a fresh sorted contact
 * list, merges it with the previous one into pending_, then delivers that queue through Deliver
 * and DeliverSide. Callbacks may unregister colliders midway, so Remove works on the same
 * contacts_ and pending_, and delivery re-reads the queue by index.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace bw::engine {

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

void PhysicsWorld::Add(Collider& collider) {
  // Serial 0 marks an unregistered collider, so adding twice has no effect. Serials only grow,
  // which keeps colliders_ in serial order.
  if (collider.serial_ != 0) return;
  collider.serial_ = nextSerial_++;
  colliders_.push_back(&collider);
  collider.gameObject().scene().AddSystem(FramePhase::EarlyUpdate, this);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.serial_ == 0) return;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));

  // Contacts of this frame that were not delivered yet go out first, so every
  // side sees its enter before the exit below.
  for (size_t i = 0; i < pending_.size(); ++i)
    if (!pending_[i].begun && (pending_[i].a == &collider || pending_[i].b == &collider)) Deliver(i);

  // The exits are queued behind whatever an outer delivery still holds and trimmed again
  // afterwards, leaving the outer indexes valid.
  size_t from = pending_.size();
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a != &collider && c.b != &collider) return false;
    pending_.push_back({EventKind::Exit, c.a, c.b, c.heardA, c.heardB});
    return true;
  });
  DeliverAppended(from);

  // An outer delivery may still hold events naming this collider; a null side makes Deliver and
  // DeliverSide drop them.
  for (Event& e : pending_) {
    if (e.a == &collider) e.a = nullptr;
    if (e.b == &collider) e.b = nullptr;
  }
  // Cleared last: FindContact orders by serial while the late enters above are delivered.
  collider.serial_ = 0;
}

bool PhysicsWorld::Before(const Contact& x, const Contact& y) {
  if (x.a->serial_ != y.a->serial_) return x.a->serial_ < y.a->serial_;
  return x.b->serial_ < y.b->serial_;
}

void PhysicsWorld::CollectContacts(std::vector<Contact>& out) {
  out.clear();
  size_t n = colliders_.size();
  shapes_.resize(n);
  for (size_t i = 0; i < n; ++i) shapes_[i] = colliders_[i]->ComputeWorldShape();
  for (size_t i = 0; i < n; ++i) {
    Collider* trigger = colliders_[i];
    if (!trigger->isTrigger()) continue;
    const GameObject& owner = trigger->gameObject();
    const Scene& scene = owner.scene();
    for (size_t j = 0; j < n; ++j) {
      Collider* other = colliders_[j];
      // A pair of triggers is taken once, from its earlier member.
      if (j == i || (other->isTrigger() && j < i)) continue;
      const GameObject& otherOwner = other->gameObject();
      if (&otherOwner == &owner || &otherOwner.scene() != &scene) continue;
      if (!Overlap(shapes_[i], shapes_[j])) continue;
      // Positions follow serials, so the lower index becomes a.
      out.push_back(i < j ? Contact{trigger, other} : Contact{other, trigger});
    }
  }
  // With collider 1 plain and 2 and 3 triggers, the loops yield (1,2), (2,3), (1,3), but
  // FindContact and the merge in Step need sorted order.
  std::sort(out.begin(), out.end(), Before);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(const Collider* a, const Collider* b) {
  Contact key{const_cast<Collider*>(a), const_cast<Collider*>(b)};
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key, Before);
  return it != contacts_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

void PhysicsWorld::Step() {
  CollectContacts(next_);
  // Both lists are sorted: one merge finds the contacts that ended and began.
  enters_.clear();
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && Before(contacts_[i], next_[j]))) {
      const Contact& c = contacts_[i];
      pending_.push_back({EventKind::Exit, c.a, c.b, c.heardA, c.heardB});
      ++i;
    } else if (i == contacts_.size() || Before(next_[j], contacts_[i])) {
      enters_.push_back({EventKind::Enter, next_[j].a, next_[j].b});
      ++j;
    } else {
      // A lasting contact carries its heard flags over, or its later exit would reach neither
      // side.
      next_[j].heardA = contacts_[i].heardA;
      next_[j].heardB = contacts_[i].heardB;
      ++i;
      ++j;
    }
  }
  pending_.insert(pending_.end(), enters_.begin(), enters_.end());
  // Swapped in before delivery because Deliver looks up each new contact in contacts_ to mark who
  // heard it.
  contacts_.swap(next_);
  DeliverAppended(0);
}

void PhysicsWorld::DeliverAppended(size_t from) {
  // Nested deliveries append past `end` and trim back before returning.
  size_t end = pending_.size();
  for (size_t i = from; i < end; ++i) Deliver(i);
  pending_.resize(from);
}

void PhysicsWorld::Deliver(size_t index) {
  Event& e = pending_[index];
  if (e.begun || !e.a || !e.b) return;
  e.begun = true;
  // The trigger's own object hears of the contact first.
  bool triggerIsA = e.a->isTrigger();
  for (bool sideA : {triggerIsA, !triggerIsA}) {
    const Event& now = pending_[index];
    if (!now.a || !now.b || !(sideA ? now.toA : now.toB)) continue;
    // The flag is set before the callback: if that callback removes a collider, Remove sends an
    // exit to the side that heard the enter and none to the other.
    if (now.kind == EventKind::Enter)
      if (Contact* c = FindContact(now.a, now.b)) (sideA ? c->heardA : c->heardB) = true;
    DeliverSide(index, sideA);
  }
}

void PhysicsWorld::DeliverSide(size_t index, bool sideA) {
  for (size_t k = 0;; ++k) {
    // Re-read each time: a callback may unregister either collider.
    const Event& e = pending_[index];
    Collider* target = sideA ? e.a : e.b;
    Collider* partner = sideA ? e.b : e.a;
    if (!target || !partner) return;
    const auto& components = target->gameObject().components();
    if (k >= components.size()) return;
    Component* component = components[k].get();
    if (component->destroyed()) continue;
    if (e.kind == EventKind::Enter)
      component->OnTriggerEnter(*partner);
    else
      component->OnTriggerExit(*partner);
  }
}

}  // namespace bw::engine
