/*
 * Steers the orthographic camera through goals, targetPos for its place and OrSize for its size,
 * which UpdateCamera eases toward frame by frame. Drag and some messages only change these goals,
 * while a focus message runs tweens and sets isMove to hold the damping off until the move ends.
 * The corners N1 to N4 bound the goal when the pointer is released, and P1 to P4 bound it during a
 * drag. Init has to run first: it finds the cameras, sets the size, works out both quads and then
 * subscribes to the messages.
 */
#include "scene/camera_view_mgr.h"

#include <algorithm>
#include <cmath>

#include "core/send.h"
#include "economy/economy_hooks.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/object_template.h"
#include "engine/tween/tweens.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "scene/scene_hooks.h"

namespace bw {

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kSubCameraPath = "Main Camera (1)";
// Where a focus puts the camera relative to the point it looks at (tuned to the camera's fixed angle).
constexpr Vector3 kFocusOffset{7.0f, CameraViewMgr::kHeight, 10.0f};
constexpr float kPinchRate = 3.0f;
constexpr int kMaxOpenWindows = 3;

// Ground coordinates as a 2D point: world z becomes y, so a result's y has to be written back to
// z.
Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

bool GuideFinished() { return EconomyHooks::IsFinishGuide(); }

// The scene's main camera; a scene without one gets it from its template.
engine::Camera* FindOrMakeCamera() {
  if (engine::Camera* main = engine::Camera::Main()) return main;
  auto objectTemplate = engine::Resources::Load<engine::ObjectTemplate>(CameraViewMgr::kCameraTemplate);
  if (!objectTemplate) {
    engine::Debug::LogError(std::string("CameraViewMgr: no main camera and no template ") +
                            CameraViewMgr::kCameraTemplate);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*objectTemplate);
  return go ? go->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

void CameraViewMgr::Init() {
  m_camera = FindOrMakeCamera();
  if (m_camera)
    if (engine::Transform* sub = m_camera->transform().Find(kSubCameraPath))
      subcamera = sub->gameObject().GetComponent<engine::Camera>();
  fieldSize = OrSize = 15.0f;
  // The size is set before RefreshRange, which reads it back through OrthographicSize.
  SetSize(fieldSize);
  RefreshRange(true);
  // With the goal at the camera's present place, the first UpdateCamera has nowhere to glide.
  if (m_camera) defaultPos = targetPos = lastPos = m_camera->transform().position();
  InitMsg();
}

void CameraViewMgr::InitMsg() {
  subs_.Add<&CameraViewMgr::OnCancelCameraFollow>(SendType::CancelCameraFollow, this);
  subs_.Add<&CameraViewMgr::OnSetCameraTarget>(SendType::SetCameraTarget, this);
  subs_.Add<&CameraViewMgr::OnCameraFocus>(SendType::CameraFocus, this);
  subs_.Add<&CameraViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
  subs_.Add<&CameraViewMgr::OnRecoverCameraSize>(SendType::RecoverCameraSize, this);
  subs_.Add<&CameraViewMgr::OnCameraToLastLockFloor>(SendType::CameraToLastLockFloor, this);
}

void CameraViewMgr::ClearMsg() { subs_.Clear(); }

void CameraViewMgr::Clear() {
  // Unsubscribing comes before KillFocus, so no message can start a new tween once the old ones
  // are killed.
  ClearMsg();
  KillFocus();
  m_camera = subcamera = nullptr;
  followTran = nullptr;
  isFollow = inDrag = isDragging = false;
  velocity = {};
  targetViewVelocity = 0.0f;
}

bool CameraViewMgr::CanCtrl() const {
  if (!m_camera || !m_camera->enabled()) return false;
  return SceneHooks::OpenWindowCount() < kMaxOpenWindows;
}

void CameraViewMgr::ShowCamera(bool show) {
  if (!m_camera) {
    engine::Debug::LogError("m_camera is not find");
    return;
  }
  m_camera->SetEnabled(show);
}

float CameraViewMgr::OrthographicSize() const { return m_camera ? m_camera->orthographicSize() : fieldSize; }

void CameraViewMgr::SetSize(float size) {
  if (m_camera) m_camera->SetOrthographicSize(size);
  if (subcamera) subcamera->SetOrthographicSize(size);
}

float CameraViewMgr::CalculatePosition(float value, float from, float to) {
  // Equal limits would divide by zero below. Otherwise 15 between 10 and 17 gives 5 / 7, about
  // 0.71, and with the limits swapped -2 / -7, about 0.29.
  if (from == to) return 0.0f;
  float clamped = std::clamp(value, std::min(from, to), std::max(from, to));
  return (clamped - from) / (to - from);
}

void CameraViewMgr::RefreshRange(bool isChangeSize) {
  if (!isChangeSize) return;
  // Size 10 gives the MIN corners and size 17 the MAX corners, with a linear blend between. The
  // two sets start out equal, so the quad varies with the zoom only if one of them is changed.
  float t = CalculatePosition(OrthographicSize(), minGraphicSize, maxGraphicSize);
  N1 = MAX1 * t + MIN1 * (1.0f - t);
  N2 = MAX2 * t + MIN2 * (1.0f - t);
  N3 = MAX3 * t + MIN3 * (1.0f - t);
  N4 = MAX4 * t + MIN4 * (1.0f - t);
  // The drag corners lie 10 units off on both axes: N1 at (-35, 65) gives P1 at (-45, 75). A drag
  // can thus go past the N quad, and the release in UpdateCamera brings the goal back.
  P1 = N1 + Vector2{-10, 10};
  P2 = N2 + Vector2{10, 10};
  P3 = N3 + Vector2{10, -10};
  // Moved like the third corner, as the drag area has always been.
  P4 = N4 + Vector2{10, -10};
}

Vector3 CameraViewMgr::GetMousePointInPlane(float y, float sx, float sy) const {
  // Without a camera the screen coordinates pass through as x and z.
  if (!m_camera) return {sx, y, sy};
  Vector3 nearPoint = m_camera->ScreenToWorldPoint({sx, sy, m_camera->nearClipPlane()});
  Vector3 dir = ToolMgr::GetCameraDir(*m_camera, {sx, sy, 0.0f});
  return ToolMgr::TruncatedLines(nearPoint, dir, y);
}

void CameraViewMgr::UpdateCamera() {
  // During a focus move the tween owns the position, and damping toward the old targetPos would
  // pull against it.
  if (!GuideFinished() || !CanCtrl() || isMove) return;
  engine::Transform& cam = m_camera->transform();
  Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    inDrag = true;
    // Remembers the ground point that was grabbed, which Drag then keeps under the pointer.
    DragPos = GetMousePointInPlane(Y, pointer.x, pointer.y);
    // Taking the present place as the goal drops whatever was left of an earlier glide.
    targetPos = cam.position();
  }
  float dt = engine::Time::deltaTime();
  if (dt > 0.0f) cam.SetPosition(Vector3::SmoothDamp(cam.position(), targetPos, velocity, smoothTime, dt));
  if (Input::GetMouseButtonUp(0)) {
    inDrag = false;
    // Only the goal is brought back inside the N quad, so the camera eases there over the next
    // frames instead of jumping.
    if (!ToolMgr::IsPointInsideQuad(Flat(targetPos), N1, N2, N3, N4)) {
      Vector2 closest = ToolMgr::FindClosestPoint(Flat(targetPos), N1, N2, N3, N4);
      targetPos.x = closest.x;
      targetPos.z = closest.y;
    }
  } else {
    CameraViewSizeChange();
  }
}

void CameraViewMgr::CameraViewSizeChange() {
  float dt = engine::Time::deltaTime();
  if (dt > 0.0f)
    SetSize(
        engine::Mathf::SmoothDamp(OrthographicSize(), OrSize, targetViewVelocity, targetViewSmoothTime, dt));
  // Updates isDragging and both distances, which the next step reads.
  GetDoubleDown();
  // Fingers spreading past their first distance shrink the size, which zooms in. The step is
  // applied on each frame of the pinch: from OrSize 15 with distances 100 and then 101 the goal
  // becomes 12, and on the next frame 9, clamped to 10.
  if (isDragging)
    OrSize = std::clamp(OrSize - (ThisDistance - InitDistance) * kPinchRate, minGraphicSize, maxGraphicSize);
}

void CameraViewMgr::GetDoubleDown() {
  if (Input::touchCount() != 2) {
    isDragging = false;
    return;
  }
  isDragging = true;
  engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
  float distance = Vector2::Distance(a.position, b.position);
  if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) {
    InitDistance = distance;
    // A new pinch starts from its own spread: the last pinch's distance would
    // zoom at once, and before any move the first pinch would zoom fully out.
    ThisDistance = distance;
  } else if (a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved) {
    ThisDistance = distance;
  }
  RefreshRange(ThisDistance != 0.0f);
}

void CameraViewMgr::Drag() {
  if (!inDrag || Input::touchCount() >= 2 || !m_camera) return;
  Vector2 pointer = Input::mousePosition();
  Vector3 q = GetMousePointInPlane(Y, pointer.x, pointer.y);
  // The camera's offset from the ground point under the pointer stays the same as it pans, so
  // adding it to DragPos puts the grabbed point back under the pointer. Grabbed at x 5, pointer
  // now over x 3, camera at x 20: the goal is 5 + 20 - 3 = 22.
  Vector3 goal = DragPos + (m_camera->transform().position() - q);
  if (!ToolMgr::IsPointInsideQuad(Flat(goal), P1, P2, P3, P4)) {
    Vector2 closest = ToolMgr::FindClosestPoint(Flat(goal), P1, P2, P3, P4);
    goal.x = closest.x;
    goal.z = closest.y;
  }
  // The height is fixed at kHeight whatever the sum above gave. The camera itself is moved later,
  // by UpdateCamera.
  targetPos = {goal.x, kHeight, goal.z};
  Send::SendMsg(SendType::CameraClosetChange);
}

void CameraViewMgr::FocusMove(Vector3 goal, float sx, float sy) {
  if (!m_camera) return;
  Vector3 q = GetMousePointInPlane(Y, sx * static_cast<float>(engine::Screen::width()),
                                   sy * static_cast<float>(engine::Screen::height()));
  Vector3 cam = m_camera->transform().position();
  // The same offset rule as in Drag, for a chosen screen point: with goal x 12, camera x 20 and
  // ground x 15 under that point, the target is x 17. Neither quad limits it here.
  targetPos = {goal.x + cam.x - q.x, Y + cam.y - q.y, goal.z + cam.z - q.z};
  // Ends a press still held, as the next Drag would otherwise overwrite this goal.
  inDrag = false;
}

void CameraViewMgr::LateUpdate() {
  if (!isFollow || !followTran || !m_camera) return;
  Vector3 follow = followTran->position();
  Vector3 pos{follow.x, kHeight, follow.z};
  m_camera->transform().SetPosition(pos);
  // The goal goes along, so damping doesn't pull the camera back to an older place.
  targetPos = pos;
}

void CameraViewMgr::TweenSize(float size) {
  // Two size tweens at once would both write the size, so the running one goes first.
  sizeTween_.Kill();
  sizeTween_ = engine::Tweens::To([this] { return OrthographicSize(); }, [this](float v) { SetSize(v); },
                                  size, smoothTime);
  if (m_camera) sizeTween_.SetTarget(m_camera->gameObject());
}

void CameraViewMgr::KillFocus() {
  moveTween_.Kill();
  sizeTween_.Kill();
  // Otherwise only the completion of the move clears isMove, and UpdateCamera does nothing while
  // it is set.
  isMove = false;
}

void CameraViewMgr::OnCancelCameraFollow(Payload) {
  // Makes the camera stay where it is now instead of gliding to an earlier goal.
  if (m_camera) targetPos = m_camera->transform().position();
  isFollow = false;
}

void CameraViewMgr::OnSetCameraTarget(Payload objs) {
  if (auto target = PayloadArg<Vector3>(objs, 0, "CameraViewMgr.SetCameraTarget")) targetPos = *target;
}

void CameraViewMgr::OnCameraFocus(Payload objs) {
  auto args = PayloadArgs<Vector3, float>(objs, "CameraViewMgr.CameraFocus");
  if (!args || !GuideFinished() || !m_camera) return;
  auto [point, size] = *args;
  isMove = true;
  moveTween_.Kill();
  moveTween_ =
      engine::Tweens::Move(m_camera->transform(), point + kFocusOffset, smoothTime).OnComplete([this] {
        // The goal must match the place reached before isMove lets damping resume, or the camera
        // would glide back to where it was before the focus.
        targetPos = m_camera->transform().position();
        isMove = false;
      });
  // Once UpdateCamera runs again it damps toward OrSize, so the focus size has to be stored there
  // to last.
  OrSize = size;
  TweenSize(size);
}

void CameraViewMgr::OnFactoryChange(Payload) {
  // A focus still running would carry the camera off its start place again.
  KillFocus();
  targetPos = lastPos = defaultPos;
  // Speed left in either damping would push the camera or its size off the values set here.
  velocity = Vector3::zero();
  if (m_camera) m_camera->transform().SetPosition(defaultPos);
  OrSize = fieldSize;
  targetViewVelocity = 0.0f;
  SetSize(fieldSize);
}

void CameraViewMgr::OnRecoverCameraSize(Payload) {
  if (!GuideFinished()) return;
  TweenSize(fieldSize);
  // The per-frame damping goes on beside the tween, and with the old OrSize it would pull the size
  // back to the last pinch or focus.
  OrSize = fieldSize;
}

void CameraViewMgr::OnCameraToLastLockFloor(Payload) {
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  FloorInfo* floor = factory ? factory->GetLastFloor(false) : nullptr;
  if (!floor) return;
  FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  FloorView* floorView = view && view->IsInUse() ? view->GetFloorViewWithInfo(floor) : nullptr;
  if (!floorView) return;
  // A floor with a build time to buy or running shows the factory panel's
  // timer, which floats over the belt rather than over the floor.
  engine::Transform* timeLock = view->FactoryUI ? view->FactoryUI->TimeLockTran() : nullptr;
  bool building = floor->TotalUnlockTime > static_cast<float>(floor->UnlockTime());
  // This sets only the goal at the screen's centre. The camera gets there through the damping in
  // UpdateCamera, so it waits while that is held off by open windows or the guide.
  FocusMove(building && timeLock ? timeLock->position() : floorView->Tran->position(), 0.5f, 0.5f);
}

}  // namespace bw
