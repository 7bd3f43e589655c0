// The UI root: the UI camera, the screen canvas and its four layer panels
// ("NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel", drawn in that
// order) that windows are placed into by their WindowType. Made from the
// template "ui/Prefab/UIRoot" when the first window needs it.
#pragma once

#include "engine/scene/component.h"
#include "ui/window_type.h"

namespace bw::engine {
class Transform;
}

namespace bw {

class UIRootTwoD : public engine::Component {
 public:
  // The live UI root, or null.
  static UIRootTwoD* Instance();
  // Instantiates the UI root template; null (logged by the loader) when it is missing.
  static UIRootTwoD* Create();

  engine::Transform* normalCanvas = nullptr;
  engine::Transform* modalCanvas = nullptr;
  engine::Transform* tipCanvas = nullptr;
  engine::Transform* systemCanvas = nullptr;

  // Re-parents the window under its layer's panel (local pose kept); a type
  // above 3 is ignored.
  void SortWindow(engine::Transform* window, WindowType winType);

  void Awake() override;
  // Escape (a phone's back key) closes the pop-up in front.
  void Update() override;
  void OnDestroy() override;
};

}  // namespace bw
