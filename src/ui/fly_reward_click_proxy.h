// On the flying bonus's hit area: a press on it tells the main screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace bw {

class FlyRewardClickProxy : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
};

}  // namespace bw
