// Every active collider of the process, the trigger contacts between them, and
// the contact step each scene holding colliders runs in its EarlyUpdate phase.
// The game runs one scene at a time; contacts never cross scenes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace bw::engine {

class PhysicsWorld : public FrameSystem {
 public:
  // Created on first use and never destroyed: colliders unregister from it late.
  static PhysicsWorld& Instance();

  void Add(Collider& collider);
  // Ends the collider's contacts at once (exit on both sides) while it is still alive.
  void Remove(Collider& collider);

  // Recomputes every contact from the current poses and delivers the exits, then the enters.
  void Step() override;

  // Registered colliders in registration order.
  const std::vector<Collider*>& colliders() const { return colliders_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }

 private:
  struct Contact {
    Collider* a;  // lower serial
    Collider* b;
    // Whether each side has heard the enter, so that no side hears an exit alone.
    bool heardA = false, heardB = false;
  };
  enum class EventKind { Enter, Exit };
  struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    bool toA = true, toB = true;
    bool begun = false;
  };

  static bool Before(const Contact& x, const Contact& y);
  void CollectContacts(std::vector<Contact>& out);
  Contact* FindContact(const Collider* a, const Collider* b);
  // Delivers pending_[index] to both objects; a side that unregisters meanwhile is skipped.
  void Deliver(size_t index);
  void DeliverSide(size_t index, bool sideA);
  void DeliverAppended(size_t from);

  std::vector<Collider*> colliders_;
  std::vector<WorldShape> shapes_;
  std::vector<Contact> contacts_;  // sorted by (a serial, b serial)
  std::vector<Contact> next_;
  std::vector<Event> pending_;
  std::vector<Event> enters_;
  uint64_t nextSerial_ = 1;
};

}  // namespace bw::engine
