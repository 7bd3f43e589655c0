// Listeners for single pointer events on a node (the main screen's input
// catcher: down, up, click, drag). It takes only the kinds it has listeners
// for, so it does not block the rest (a drag still reaches a scroll view above).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace bw::engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = UiEvent<PointerEventData&>;
  struct Entry {
    EventTriggerType eventID;
    Callback callback;
  };

  // The entry of a kind, created when missing.
  Callback& Get(EventTriggerType type);
  Callback::Id AddListener(EventTriggerType type, std::function<void(PointerEventData&)> handler);
  void RemoveListener(EventTriggerType type, Callback::Id id);
  const std::vector<std::unique_ptr<Entry>>& triggers() const { return triggers_; }

  bool TakesEvent(EventTriggerType type) const override;
  void OnPointerEnter(PointerEventData& d) override { Raise(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Raise(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Raise(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Raise(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Raise(EventTriggerType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override {
    Raise(EventTriggerType::InitializePotentialDrag, d);
  }
  void OnBeginDrag(PointerEventData& d) override { Raise(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Raise(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Raise(EventTriggerType::EndDrag, d); }

 private:
  void Raise(EventTriggerType type, PointerEventData& data);
  Entry* Find(EventTriggerType type) const;

  std::vector<std::unique_ptr<Entry>> triggers_;
};

}  // namespace bw::engine
