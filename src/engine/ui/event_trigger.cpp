/*
 * Holds callbacks in a list searched by event kind. The handler overrides pass their event to
 * Raise, which invokes the matching entry and does nothing when there is none.
 */
#include "engine/ui/event_trigger.h"

namespace bw::engine {

EventTrigger::Entry* EventTrigger::Find(EventTriggerType type) const {
  for (const auto& e : triggers_)
    if (e->eventID == type) return e.get();
  return nullptr;
}

EventTrigger::Callback& EventTrigger::Get(EventTriggerType type) {
  if (Entry* e = Find(type)) return e->callback;
  // Entries are allocated singly, so a callback reference returned earlier survives the vector's
  // growth.
  triggers_.push_back(std::make_unique<Entry>(Entry{type, {}}));
  return triggers_.back()->callback;
}

EventTrigger::Callback::Id EventTrigger::AddListener(EventTriggerType type,
                                                     std::function<void(PointerEventData&)> handler) {
  return Get(type).AddListener(std::move(handler));
}

void EventTrigger::RemoveListener(EventTriggerType type, Callback::Id id) {
  if (Entry* e = Find(type)) e->callback.RemoveListener(id);
}

bool EventTrigger::TakesEvent(EventTriggerType type) const {
  const Entry* e = Find(type);
  // An entry without listeners does not count, so removing the last one lets the event go to a
  // parent again.
  return e && e->callback.listenerCount() > 0;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& data) {
  if (Entry* e = Find(type)) e->callback.Invoke(data);
}

}  // namespace bw::engine
