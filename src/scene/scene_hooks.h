// Calls from the factory scene into the windows built on top of it. The
// composition root installs them at start-up; with nothing installed a query
// answers its stated default and a maker makes nothing, so the scene runs and
// is tested alone, without its control panels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "scene/scene_panels.h"

namespace bw {

class FactoryView;
class FloorView;
class RoboticView;

struct SceneHooks {
  // How many windows are open (default 0): the camera ignores the player's fingers while three are.
  static inline std::function<int32_t()> openWindowCount;
  // The control panels a view builds for itself, already bound to it (default none).
  static inline std::function<std::unique_ptr<FactoryPanel>(FactoryView&)> createFactoryUI;
  static inline std::function<std::unique_ptr<UpgradePanel>(FloorView&)> createFloorUI;
  static inline std::function<std::unique_ptr<UpgradePanel>(RoboticView&)> createRoboticUI;
  // The one-second curtain over a move to another factory.
  static inline std::function<void()> cutScene;

  static int32_t OpenWindowCount() { return openWindowCount ? openWindowCount() : 0; }
  static std::unique_ptr<FactoryPanel> CreateFactoryUI(FactoryView& view) {
    return createFactoryUI ? createFactoryUI(view) : nullptr;
  }
  static std::unique_ptr<UpgradePanel> CreateFloorUI(FloorView& view) {
    return createFloorUI ? createFloorUI(view) : nullptr;
  }
  static std::unique_ptr<UpgradePanel> CreateRoboticUI(RoboticView& view) {
    return createRoboticUI ? createRoboticUI(view) : nullptr;
  }
  static void CutScene() {
    if (cutScene) cutScene();
  }
  // Back to nothing installed, as before start-up.
  static void Clear() {
    openWindowCount = nullptr;
    createFactoryUI = nullptr;
    createFloorUI = nullptr;
    createRoboticUI = nullptr;
    cutScene = nullptr;
  }
};

}  // namespace bw
