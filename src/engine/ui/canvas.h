// The root of a tree of UI nodes. A screen-space canvas is 750 units wide and
// as tall as the screen's aspect makes it, scaled so that the UI camera (size
// 5) sees exactly it, and placed in front of its camera when it has one; a
// world-space canvas floats in the 3D scene at its own pose, its size its
// RectTransform's, its scale from UI units to world units its Transform's.
// A canvas inside another one with overrideSorting draws as its own layer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace bw::engine {

class Camera;
class RectTransform;
class TemplateFields;

enum class RenderMode : uint8_t { ScreenSpace, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode() const;
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera a screen-space root canvas sits in front of (the UI camera).
  Camera* worldCamera() const { return worldCamera_; }
  // The world camera while it is active (the pointer is checked, never followed, otherwise).
  Camera* liveWorldCamera() const;
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  // No canvas above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Draws as a layer of its own: a root, or a nested canvas with overrideSorting.
  bool isSortingLayer() const { return isRootCanvas() || overrideSorting_; }
  RectTransform& rectTransform() const;

  // Sizes and places a screen-space root canvas for the screen and its camera.
  void UpdateRoot();

  // Canvases active and enabled, in the order they became so.
  static const std::vector<Canvas*>& Active();
  // Lays out and places every active canvas now (it also happens after every frame).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "renderMode" ("ScreenSpace", "WorldSpace"), "worldCamera"
  // (node path), "planeDistance", "sortingOrder", "overrideSorting".
  void Load(const TemplateFields& fields);

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpace;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 10.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace bw::engine
