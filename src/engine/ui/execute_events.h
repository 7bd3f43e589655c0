// Delivers one pointer event to the handlers of an object, or of the nearest
// object up the hierarchy that takes it. Game code forwards presses with it
// (a ray from the main camera that hits a world-space button).
//   ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data);
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/event_handlers.h"

namespace bw::engine::ExecuteEvents {

// Whether the object has an active, enabled component taking the event H.
template <typename H>
bool CanHandle(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  for (const auto& c : go.components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled() && !c->destroyed() && h->TakesEvent(H::kType))
      return true;
  return false;
}

// The object itself or its nearest ancestor that can handle H; null for none.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
    if (CanHandle<H>(*g)) return g;
  return nullptr;
}

// Gives the event to every component of the object taking it; false for none.
template <typename H>
bool Execute(GameObject* go, PointerEventData& data) {
  if (!go || !CanHandle<H>(*go)) return false;
  // Collected first: a handler may add or remove components.
  std::vector<H*> handlers;
  for (const auto& c : go->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled() && !c->destroyed() && h->TakesEvent(H::kType))
      handlers.push_back(h);
  for (H* h : handlers) H::Send(*h, data);
  return true;
}

// Executes on the nearest object that takes the event; returns it, or null.
template <typename H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data) {
  GameObject* handler = GetEventHandler<H>(go);
  if (handler) Execute<H>(handler, data);
  return handler;
}

}  // namespace bw::engine::ExecuteEvents
