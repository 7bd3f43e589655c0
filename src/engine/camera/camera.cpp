/*
 * Keeps the list of enabled cameras and does the view mathematics. World points are rotated into
 * camera space and divided by the view's size at their depth to give viewport positions; the
 * inverse path multiplies back. Screen positions are viewport positions scaled by the logical
 * screen, and rays are built from unprojected points. HalfExtentsAt is shared by the conversions
 * and the projection matrix, so picking and drawing agree.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/screen.h"
#include "engine/camera/ui_camera.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

std::vector<Camera*>& Registry() {
  // Never freed, so the list stays valid while other static objects are being destroyed.
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* c : Registry())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() { std::erase(Registry(), this); }

float Camera::orthographicSize() const {
  // The search starts at the parent so that it does not find this camera itself. The camera found
  // may follow its own parent in turn, so the call climbs the chain; with no camera above, the own
  // size is used.
  if (followParentSize_)
    if (Transform* parent = transform().parent())
      if (const Camera* above = parent->gameObject().GetComponentInParent<Camera>())
        return above->orthographicSize();
  return orthographicSize_;
}

float Camera::aspect() const { return Screen::aspect(); }

Vector2 Camera::HalfExtentsAt(float distance) const {
  // Orthographic views ignore the distance. In perspective, 60 degrees at distance 10 gives
  // tan(30°) × 10, about 5.77 units.
  float halfHeight =
      orthographic_ ? orthographicSize() : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * distance;
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  float distance = local.z;
  // Keeps a point in the camera's plane from dividing by zero, with its side preserved. Behind a
  // perspective camera the extents turn negative and the result is mirrored, so callers must check
  // z; the returned z is the unadjusted one.
  if (!orthographic_ && std::fabs(distance) < 1e-6f) distance = distance < 0.0f ? -1e-6f : 1e-6f;
  Vector2 half = HalfExtentsAt(distance);
  return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtentsAt(viewport.z);
  // Undoes WorldToViewportPoint: viewport x 0.75 becomes half of the half width to the right of
  // the axis.
  Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::width()),
                               screen.y / static_cast<float>(Screen::height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return Ray(origin, transform().forward());
  // Through the point one unit out, so a zero near plane still gives a direction.
  Vector3 far = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1.0f});
  return Ray(origin, far - origin);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())});
}

void Camera::Load(const TemplateFields& fields) {
  // Must run first: each later read falls back to the current value, so a template can override
  // single UI settings, such as depth, and keep the rest.
  if (fields.GetBool("uiCamera")) UICamera::Configure(*this);
  orthographic_ = fields.GetBool("orthographic", orthographic_);
  orthographicSize_ = fields.GetFloat("orthographicSize", orthographicSize_);
  followParentSize_ = fields.GetBool("followParentSize", followParentSize_);
  fieldOfView_ = fields.GetFloat("fieldOfView", fieldOfView_);
  near_ = fields.GetFloat("nearClipPlane", near_);
  far_ = fields.GetFloat("farClipPlane", far_);
  depth_ = fields.GetFloat("depth", depth_);
  backgroundColor_ = fields.GetColor("backgroundColor", backgroundColor_);
  if (fields.Has("cullingMask")) {
    // A given list replaces the mask instead of adding to it. Unknown names are skipped, so an
    // empty list leaves a camera that sees no layer.
    cullingMask_ = 0;
    for (const std::string& name : fields.GetStringList("cullingMask")) {
      int layer = Layers::NameToLayer(name);
      if (layer < 0)
        Debug::LogWarning(fields.source() + ": Camera culling layer \"" + name + "\" is not a layer");
      else
        cullingMask_ |= Layers::MaskOf(layer);
    }
  }
  if (fields.Has("clearFlags")) {
    std::string flags = fields.GetString("clearFlags");
    if (flags == "SolidColor")
      clearFlags_ = CameraClearFlags::SolidColor;
    else if (flags == "DepthOnly")
      clearFlags_ = CameraClearFlags::DepthOnly;
    else if (flags == "Nothing")
      clearFlags_ = CameraClearFlags::Nothing;
    else
      Debug::LogWarning(fields.source() + ": Camera clearFlags \"" + flags + "\" is not a clear mode");
  }
}

Camera::Matrix Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Quaternion inv = Quaternion::Inverse(t.rotation());
  Vector3 r = inv * Vector3::right(), u = inv * Vector3::up(), f = inv * Vector3::forward();
  // The translation is rotated too, because the view turns a point only after moving it relative
  // to the camera.
  Vector3 p = inv * (-t.position());
  // Columns are the images of the world axes; the view's z is flipped to look down −z.
  return {r.x, r.y, -r.z, 0, u.x, u.y, -u.z, 0, f.x, f.y, -f.z, 0, p.x, p.y, -p.z, 1};
}

Camera::Matrix Camera::projectionMatrix() const {
  float n = near_, f = far_;
  // Equal near and far planes would divide by zero below.
  float depthRange = f - n != 0.0f ? f - n : 1e-6f;
  if (orthographic_) {
    Vector2 half = HalfExtentsAt(1.0f);
    return {1.0f / half.x,         0, 0, 0, 0, 1.0f / half.y, 0, 0, 0, 0, -2.0f / depthRange, 0, 0, 0,
            -(f + n) / depthRange, 1};
  }
  // At distance 1 the half height is the tangent of half the field of view. The -1 further down
  // puts the distance into clip w, so after the divide depth n maps to -1 and depth f to 1.
  Vector2 half = HalfExtentsAt(1.0f);
  return {1.0f / half.x,
          0,
          0,
          0,
          0,
          1.0f / half.y,
          0,
          0,
          0,
          0,
          -(f + n) / depthRange,
          -1,
          0,
          0,
          -2.0f * f * n / depthRange,
          0};
}

}  // namespace bw::engine
