// A developer's key test: the key A drops a floating amount from the pool
// (nothing sets its amount or returns it). Placed on no shipped template.
#pragma once

#include "engine/scene/component.h"

namespace bw {

class TS : public engine::Component {
 public:
  void Update() override;
};

}  // namespace bw
