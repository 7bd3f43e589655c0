// A resource root with the shipped UI templates and small test windows that
// count their life-cycle calls, for the window framework's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/install_hooks.h"
#include "core/util.h"
#include "engine/anim/anim_components.h"
#include "engine/camera/screen.h"
#include "engine/log/debug.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/scene.h"
#include "engine/template/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"
#include "support/game_test.h"
#include "ui/base_window_wrapper.h"
#include "ui/window_framework.h"
#include "ui/window_info.h"
#include "ui/window_mgr.h"

namespace bw::test {

// Counts the life-cycle calls that reach it, so tests can tell which steps the framework took and
// how often. `closeCalls` rises when a closing is asked for and `closed` when it has finished;
// between the two lies the close animation.
template <typename T>
class ProbeWindow : public BaseWindowWrapper<T> {
 public:
  int initCtrl = 0, initMsg = 0, clearMsg = 0, opened = 0, closed = 0, closeCalls = 0;
  engine::Button* btnOk = nullptr;

  void InitCtrl() override {
    ++initCtrl;
    // `this->` is required because the base class depends on T, so its members are not looked up
    // by plain name. The path matches the button that `WriteWindow` puts into each template.
    btnOk = Util::GetChildControl<engine::Button>(&this->gameObject(), "Root/btnOk");
  }
  void InitMsg() override { ++initMsg; }
  void ClearMsg() override { ++clearMsg; }
  void OnOpen() override { ++opened; }
  void OnClose() override {
    ++closed;
    // The count comes first and the base's work follows; without that call the probe would replace
    // the real closing instead of observing it.
    BaseWindowWrapper<T>::OnClose();
  }
  void CloseWindow() override {
    ++closeCalls;
    BaseWindowWrapper<T>::CloseWindow();
  }
};

// Three separate types, as each window type has an instance of its own. Their names must match
// both the registered component names and the names handed to `WriteWindow`.
class AWindow : public ProbeWindow<AWindow> {};
class BWindow : public ProbeWindow<BWindow> {};
class CWindow : public ProbeWindow<CWindow> {};

// Prepares a resource root, the window framework and an empty log for each test. Click positions
// in the tests count on the 750×1334 screen set here, whose centre is (375, 667).
class WindowFixture : public GameTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(750, 1334);
    // The panel sprites these templates show are generated: read from the build tree behind the root.
    for (const char* file :
         {"ui/Prefab/UIRoot.json", "ui/Prefab/WindowClose.json", "ui/Prefab/WindowMask.json",
          "ui/Win_ZubMsgTipWindow.json", "ui/Win_MsgTipWindow.json", "ui/Win_LoadingWindow.json",
          "ui/Win_NewFloorWindow.json", "ui/Win_TopDataWindow.json", "ui/Anim/MsgTip.json",
          "ui/Anim/GuideHand.json", "ui/Anim/Pulse.json", "Fonts/DejaVuSans.ttf"}) {
      std::filesystem::create_directories((root.dir() / file).parent_path());
      // `copy_file` throws when the source is absent or the target already exists, so each file
      // may be listed only once.
      std::filesystem::copy_file(std::filesystem::path(BW_ASSETS_DIR) / file, root.dir() / file);
    }
    InstallWindowFramework();
    app::InstallHooks();
    engine::RegisterAnimComponents();
    engine::ComponentRegistry::Register<AWindow>("AWindow");
    engine::ComponentRegistry::Register<BWindow>("BWindow");
    engine::ComponentRegistry::Register<CWindow>("CWindow");
    // Cleared last, so `Count` sees nothing that the preparation itself logged.
    engine::Debug::ClearEntries();
  }

  // A window template: a 400×300 content panel "Root" with a button "Root/btnOk".
  void WriteWindow(std::string_view name, std::string_view windowInfo) {
    // `windowInfo` is pasted unescaped behind a comma inside the WindowInfo object. It must
    // therefore be at least one JSON member, without braces or a trailing comma.
    root.Write("ui/Win_" + std::string(name) + ".json", R"({
      "layer": 5,
      "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "WindowInfo", )" + std::string(windowInfo) +
                                                            R"(},
        {"type": ")" + std::string(name) + R"("}],
      "children": [{"name": "Root", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]},
                                                  {"type": "Image"}],
        "children": [{"name": "btnOk", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]},
                                                      {"type": "Image"}, {"type": "Button"}]}]}]})");
  }

  // Frames last 1/60 s, so 60 of them make one second and an animation of 0.3 s takes 18.
  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Scene::Current().RunFrame(1.0f / 60.0f);
  }
  // Compares whole texts, so an entry that merely contains the wanted words is not counted.
  static int Count(std::string_view text) {
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Entries()) n += e.text == text ? 1 : 0;
    return n;
  }
  // Press and release share one pointer and one position, which makes a click and not a drag.
  static void ClickScreen(engine::Vector2 at) {
    engine::EventSystem::Current().PointerDown(0, at);
    engine::EventSystem::Current().PointerUp(0, at);
  }
  // The layout is brought up to date first, as a window just opened may not have its final
  // rectangle yet. The rectangle's centre is used and not the object's position, which is its
  // pivot.
  static engine::Vector2 ScreenOf(engine::GameObject& go) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Rect r = engine::RectTransform::Of(go).rect();
    engine::Vector3 world = go.transform().TransformPoint({r.center().x, r.center().y, 0});
    return engine::CanvasWorldToScreen(*go.GetComponentInParent<engine::Canvas>()->rootCanvas(), nullptr,
                                       world);
  }

  TempResourceRoot root;
};

}  // namespace bw::test
