/*
 * Turns pointer events into a tint and a click. The down, up, enter and exit handlers just update
 * two flags and recolour, while a click goes through Press, the same gate game code meets when it
 * calls Press directly. ApplyTint works the colour out afresh from the flags and the interactable
 * state, and LateUpdate repeats it, so a CanvasGroup change above shows without any notice to the
 * button.
 */
#include "engine/ui/button.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

namespace {

constexpr float kColliderDepth = 1.0f;  // UI units

bool OnWorldCanvas(const GameObject& go) {
  const Canvas* c = go.GetComponentInParent<Canvas>();
  return c && c->renderMode() == RenderMode::WorldSpace;
}

}  // namespace

void Button::SetInteractable(bool v) {
  interactable_ = v;
  ApplyTint();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onAnyPress.Invoke();
  onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  // isPressed needs both flags, so a press shows even if no enter came before it.
  pointerInside_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTint();
}

void Button::Awake() {
  RectTransform::Of(gameObject());
  if (!targetSet_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Button::OnEnable() {
  // A collider of any kind is kept, so enabling again adds no second box.
  if (OnWorldCanvas(gameObject()) && !gameObject().GetComponent<Collider>()) {
    gameObject().AddComponent<BoxCollider>();
    // Replaces just the default tag; one chosen for the object stays.
    if (gameObject().CompareTag("Untagged")) gameObject().SetTag("Button");
    FitCollider();
  }
  ApplyTint();
}

void Button::OnDisable() {
  // Clears both, so a button disabled in mid-press does not come back looking pressed.
  pointerDown_ = pointerInside_ = false;
  ApplyTint();
}

void Button::FitCollider() {
  auto* box = gameObject().GetComponent<BoxCollider>();
  if (!box) return;
  Rect r = RectTransform::Of(gameObject()).rect();
  box->SetSize({r.width, r.height, kColliderDepth});
  box->SetCenter({r.center().x, r.center().y, 0.0f});
}

void Button::ApplyTint() {
  // Retries the lookup for a graphic added after Awake.
  if (!targetSet_ && !targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  if (!targetGraphic_ || !tint_) return;
  Color c = colors_.normalColor;
  // First match wins: held with the pointer moved off gives normalColor, since isPressed and
  // pointerInside_ are both false.
  if (!IsInteractable())
    c = colors_.disabledColor;
  else if (isPressed())
    c = colors_.pressedColor;
  else if (pointerInside_)
    c = colors_.highlightedColor;
  targetGraphic_->SetTint(c);
}

void Button::Load(const TemplateFields& fields) {
  interactable_ = fields.GetBool("interactable", interactable_);
  // A field that is present but resolves to nothing still sets targetSet_, which stops the
  // fallback to the node's own graphic.
  if (fields.Has("targetGraphic")) {
    targetSet_ = true;
    GameObject* target = fields.GetObjectRef("targetGraphic");
    targetGraphic_ = target ? target->GetComponent<Graphic>() : nullptr;
  }
  if (fields.Has("transition")) tint_ = fields.GetString("transition") != "None";
  colors_.normalColor = fields.GetColor("normalColor", colors_.normalColor);
  colors_.highlightedColor = fields.GetColor("highlightedColor", colors_.highlightedColor);
  colors_.pressedColor = fields.GetColor("pressedColor", colors_.pressedColor);
  colors_.disabledColor = fields.GetColor("disabledColor", colors_.disabledColor);
}

}  // namespace bw::engine
