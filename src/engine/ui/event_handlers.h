// The pointer events a component can take, one interface per event. The
// event system gives an event to the nearest object up the hierarchy from the
// hit that has an active, enabled component taking it. A component may decline
// event kinds it implements (EventTrigger takes only the kinds it has entries
// for), so an unused interface does not swallow events meant for a parent.
#pragma once

#include <cstdint>

#include "engine/ui/pointer_event_data.h"

namespace bw::engine {

// Values as object templates know them.
enum class EventTriggerType : uint8_t {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Scroll = 7,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

class IEventSystemHandler {
 public:
  virtual bool TakesEvent(EventTriggerType) const { return true; }

 protected:
  ~IEventSystemHandler() = default;
};

#define BW_UI_HANDLER(Name, Kind, Method)                                 \
  class Name : public virtual IEventSystemHandler {                       \
   public:                                                                \
    static constexpr EventTriggerType kType = EventTriggerType::Kind;     \
    static void Send(Name& h, PointerEventData& data) { h.Method(data); } \
    virtual void Method(PointerEventData& data) = 0;                      \
                                                                          \
   protected:                                                             \
    ~Name() = default;                                                    \
  };

BW_UI_HANDLER(IPointerEnterHandler, PointerEnter, OnPointerEnter)
BW_UI_HANDLER(IPointerExitHandler, PointerExit, OnPointerExit)
BW_UI_HANDLER(IPointerDownHandler, PointerDown, OnPointerDown)
BW_UI_HANDLER(IPointerUpHandler, PointerUp, OnPointerUp)
BW_UI_HANDLER(IPointerClickHandler, PointerClick, OnPointerClick)
BW_UI_HANDLER(IInitializePotentialDragHandler, InitializePotentialDrag, OnInitializePotentialDrag)
BW_UI_HANDLER(IBeginDragHandler, BeginDrag, OnBeginDrag)
BW_UI_HANDLER(IDragHandler, Drag, OnDrag)
BW_UI_HANDLER(IEndDragHandler, EndDrag, OnEndDrag)

#undef BW_UI_HANDLER

}  // namespace bw::engine
