/*
 * Keeps the list of enabled canvases and fits screen-space roots to the screen. OnEnable lists a
 * canvas and attaches the updater to its scene; the updater's step then calls UpdateRoot on the
 * roots before it lays out their nodes. Root lookups walk the parents anew on every call, so a
 * canvas that is moved or disabled needs no cache refreshed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/ui_camera.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/ui/canvas_updater.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

namespace {

// Allocated once and not freed, so a canvas disabled during program exit still finds a valid list.
std::vector<Canvas*>& ActiveList() {
  static auto* list = new std::vector<Canvas*>();
  return *list;
}

}  // namespace

const std::vector<Canvas*>& Canvas::Active() { return ActiveList(); }

void Canvas::ForceUpdateCanvases() { CanvasUpdater::Instance().Step(); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Starting from this canvas means the result is not null; each enabled canvas further up
  // replaces it, so the outermost wins.
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

// A nested canvas draws where its root does.
RenderMode Canvas::renderMode() const { return rootCanvas()->renderMode_; }

Camera* Canvas::liveWorldCamera() const {
  const auto& cameras = Camera::AllCameras();
  return worldCamera_ && std::find(cameras.begin(), cameras.end(), worldCamera_) != cameras.end()
             ? worldCamera_
             : nullptr;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::UpdateRoot() {
  if (renderMode_ != RenderMode::ScreenSpace || !isRootCanvas()) return;
  RectTransform& rect = rectTransform();
  Vector2 size{UICamera::CanvasWidth, UICamera::CanvasHeight()};
  // With both anchors at one point, the size delta is the full size, whatever the parent's
  // rectangle.
  if (rect.sizeDelta() != size || rect.anchorMin() != rect.anchorMax()) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
  }
  if (rect.pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
  Transform& t = transform();
  if (Camera* camera = liveWorldCamera()) {
    const Transform& cam = camera->transform();
    t.SetPosition(cam.position() + cam.forward() * planeDistance_);
    t.SetRotation(cam.rotation());
  }
  float scale = UICamera::CanvasScale();
  // Dividing by the parent's world scale cancels it: a canvas scale of 0.02 under a parent scaled
  // by 2 becomes a local 0.01.
  Vector3 lossy = t.parent() ? t.parent()->lossyScale() : Vector3::one();
  t.SetLocalScale({scale / lossy.x, scale / lossy.y, scale / lossy.z});
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
  auto& list = ActiveList();
  // A canvas is listed once even if enabled again. The order here settles ties in
  // CollectCanvasLayers.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  CanvasUpdater::Instance().Attach(gameObject().scene());
}

void Canvas::OnDisable() { std::erase(ActiveList(), this); }

void Canvas::Load(const TemplateFields& fields) {
  // The order must match RenderMode, since the index found is cast to the enum: "WorldSpace" at 1
  // gives value 1.
  static constexpr std::array<std::string_view, 2> modes{"ScreenSpace", "WorldSpace"};
  renderMode_ = ReadEnumField(fields, "renderMode", modes, renderMode_);
  if (GameObject* camera = fields.GetObjectRef("worldCamera")) worldCamera_ = camera->GetComponent<Camera>();
  planeDistance_ = fields.GetFloat("planeDistance", planeDistance_);
  sortingOrder_ = fields.GetInt("sortingOrder", sortingOrder_);
  overrideSorting_ = fields.GetBool("overrideSorting", overrideSorting_);
}

}  // namespace bw::engine
