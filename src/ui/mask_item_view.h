// A dark mask behind a window. Masks are made once from "ui/Prefab/WindowMask",
// kept by WindowMgr and reused; none is ever destroyed.
#pragma once

#include "ui/window_type.h"

namespace bw::engine {
class GameObject;
}

namespace bw {

class MaskItemView {
 public:
  explicit MaskItemView(engine::GameObject* go) : ItemGO(go) {}

  engine::GameObject* ItemGO;
  UIMaskState State = UIMaskState::None;

  // Puts the mask directly behind the window, in the window's panel and layer.
  void SetData(engine::GameObject* window);
  // Frees the mask and hides it.
  void ClearData();
};

}  // namespace bw
