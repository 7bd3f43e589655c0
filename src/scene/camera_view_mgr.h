// The scene's orthographic camera over the factory: one-finger drag pans it
// over the ground inside a quad, a two-finger pinch zooms it between two sizes,
// and other parts ask it by message to focus on a point, to return to the
// normal size, or to go back to its start-up place after a factory change.
#pragma once

#include <cstdint>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class Camera;
class Transform;
}  // namespace bw::engine

namespace bw {

class CameraViewMgr : public Singleton<CameraViewMgr> {
 public:
  // The template the camera is made from when the scene has no main camera.
  static constexpr const char* kCameraTemplate = "Prefab/Scene/MainCamera";
  static constexpr float kHeight = 16.0f;

  void Init();
  void InitMsg();
  void ClearMsg();
  // Unregisters, stops moving and lets go of the cameras, as before Init.
  void Clear();

  // Once per frame, from the frame loop: press, damping, release, size.
  void UpdateCamera();
  // After all per-frame updates: following a node (nothing in play sets it).
  void LateUpdate();
  // One drag event of the main screen's full-screen input area.
  void Drag();
  // Pans so that goal ends up under the screen point (sx × width, sy × height).
  void FocusMove(engine::Vector3 goal, float sx, float sy);
  void ShowCamera(bool show);
  // The camera is enabled and fewer than three windows are open.
  bool CanCtrl() const;

  void RefreshRange(bool isChangeSize);
  // Where value lies between from and to, 0..1; the limits may come in either order.
  static float CalculatePosition(float value, float from, float to);
  // The ground point (height y) under the screen point.
  engine::Vector3 GetMousePointInPlane(float y, float sx, float sy) const;
  void CameraViewSizeChange();
  void GetDoubleDown();

  engine::Camera* m_camera = nullptr;
  engine::Camera* subcamera = nullptr;
  engine::Vector2 MAX1{-35, 65}, MAX2{25, 65}, MAX3{20, -12}, MAX4{-30, 0};
  engine::Vector2 MIN1{-35, 65}, MIN2{25, 65}, MIN3{20, -12}, MIN4{-30, 0};
  engine::Vector2 N1, N2, N3, N4;
  engine::Vector2 P1, P2, P3, P4;
  engine::Vector3 defaultPos;
  engine::Vector3 lastPos;
  engine::Vector3 targetPos;
  engine::Vector3 velocity;
  float smoothTime = 0.2f;
  float fieldSize = 15.0f;
  float minGraphicSize = 10.0f;
  float maxGraphicSize = 17.0f;
  float OrSize = 15.0f;
  float targetViewVelocity = 0.0f;
  float targetViewSmoothTime = 0.2f;
  bool isMove = false;
  bool inDrag = false;
  engine::Vector3 DragPos;
  float Y = 0.0f;
  float InitDistance = 0.0f;
  float ThisDistance = 0.0f;
  bool isDragging = false;
  bool isFollow = false;
  engine::Transform* followTran = nullptr;

 private:
  friend class Singleton<CameraViewMgr>;
  CameraViewMgr() = default;

  float OrthographicSize() const;
  // Both cameras.
  void SetSize(float size);
  void TweenSize(float size);
  void KillFocus();

  void OnCancelCameraFollow(Payload objs);
  void OnSetCameraTarget(Payload objs);
  void OnCameraFocus(Payload objs);
  void OnFactoryChange(Payload objs);
  void OnRecoverCameraSize(Payload objs);
  void OnCameraToLastLockFloor(Payload objs);

  engine::Tween moveTween_;
  engine::Tween sizeTween_;
  MsgSubscriptions subs_;
};

}  // namespace bw
