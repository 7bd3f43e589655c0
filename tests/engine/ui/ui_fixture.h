// Builds small UI trees in code for the UI tests: a screen-space canvas with a
// hit test, nodes placed by anchors, and pointer helpers in screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_space.h"
#include "support/engine_test.h"

namespace bw::test {

using namespace bw::engine;

class UiFixture : public EngineTest {
 protected:
  void SetUp() override {
    Screen::SetSize(750, 1334);
    RegisterUiComponents();
  }

  // A root screen-space canvas (750 units wide) with a hit test.
  GameObject* MakeCanvas(int sortingOrder = 0) {
    GameObject* go = GameObject::Create("Canvas" + std::to_string(sortingOrder));
    go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    return go;
  }

  static GameObject* MakeNode(std::string name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                              Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    GameObject* go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    RectTransform& r = RectTransform::Of(*go);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(sizeDelta);
    r.SetAnchoredPosition(anchoredPosition);
    return go;
  }
  // A centred node of the given size.
  static GameObject* MakeBox(std::string name, GameObject* parent, Vector2 position, Vector2 size) {
    return MakeNode(std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  // An image with a button that counts its clicks.
  Button* MakeButton(std::string name, GameObject* parent, Vector2 position, Vector2 size, int& clicks) {
    GameObject* go = MakeBox(std::move(name), parent, position, size);
    go->AddComponent<Image>();
    Button* b = go->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  // The screen pixel of a node's rectangle centre.
  static Vector2 ScreenOf(GameObject& go) {
    Canvas::ForceUpdateCanvases();
    Rect r = RectTransform::Of(go).rect();
    Vector3 world = go.transform().TransformPoint({r.center().x, r.center().y, 0});
    return CanvasWorldToScreen(*go.GetComponentInParent<Canvas>()->rootCanvas(), nullptr, world);
  }

  static void Click(Vector2 screen, int pointer = 0) {
    EventSystem::Current().PointerDown(pointer, screen);
    EventSystem::Current().PointerUp(pointer, screen);
  }

  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Scene::Current().RunFrame(1.0f / 60.0f);
  }

  // A mouse click through the frame input: pressed one frame, released the next.
  static void MouseClickFrames(Vector2 screen) {
    Input::BeginFrame();
    Input::SetPointerPosition(screen);
    Input::SetButton(0, true);
    RunFrames(1);
    Input::BeginFrame();
    Input::SetButton(0, false);
    RunFrames(1);
  }
};

}  // namespace bw::test
