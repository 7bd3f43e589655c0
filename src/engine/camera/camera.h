// A view into the scene: orthographic or perspective, looking along its
// transform's +z with +y up, over the whole logical screen. Converts between
// world, viewport (0..1 from the bottom-left) and screen pixel positions; the z
// of a viewport or screen position is the distance in front of the camera.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace bw::engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class TemplateFields;

class Camera : public Component {
 public:
  // Column-major, OpenGL clip conventions (a right-handed view space looking down −z).
  using Matrix = std::array<float, 16>;

  // The first active camera tagged "MainCamera", or nullptr.
  static Camera* Main();
  // Active and enabled cameras, in the order they became so.
  static const std::vector<Camera*>& AllCameras();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  // Half the view height in world units; a camera that follows its parent's size
  // reports the nearest camera above it instead of its own value.
  float orthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  bool followParentSize() const { return followParentSize_; }
  void SetFollowParentSize(bool follow) { followParentSize_ = follow; }
  // Vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  float aspect() const;

  // Drawing order: lower depth first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the screen point (along the view axis when orthographic).
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;

  Matrix worldToCameraMatrix() const;
  Matrix projectionMatrix() const;

  // Template fields: "uiCamera" (true applies the UI camera's settings first),
  // "orthographic", "orthographicSize", "followParentSize", "fieldOfView",
  // "nearClipPlane", "farClipPlane", "depth", "cullingMask" (layer names),
  // "clearFlags" ("SolidColor", "DepthOnly", "Nothing"), "backgroundColor".
  void Load(const TemplateFields& fields);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half extents of the view at the given distance.
  Vector2 HalfExtentsAt(float distance) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  bool followParentSize_ = false;
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  uint32_t cullingMask_ = Layers::AllMask;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace bw::engine
