// A pressable control: a click (press and release on it without a drag)
// invokes onClick while it is interactable (its own flag and every
// CanvasGroup above it). Its target graphic is tinted by state: disabled,
// pressed (down and the pointer over it), highlighted (pointer over it) or
// normal. On a world-space canvas it carries a box collider tagged "Button"
// that fits its rectangle, so a ray from the main camera finds it and the
// game can forward the press (ExecuteEvents) or call Press() directly.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace bw::engine {

class Graphic;
class TemplateFields;

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  UiEvent<> onClick;
  // Every press of any button, just before its own onClick: the game's click sound.
  static inline UiEvent<> onAnyPress;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Its own flag and every CanvasGroup above it allow interaction.
  bool IsInteractable() const;
  // The graphic the state tints (by default the one on the button's own node);
  // one on another node must live as long as the button.
  Graphic* targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  bool tint() const { return tint_; }  // false: the "None" transition
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  // What a click does: invokes onClick when active and interactable.
  void Press();
  // Sizes the world-space collider to the rectangle (the canvas layout calls it).
  void FitCollider();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

  // Template fields: "interactable", "targetGraphic" (node path), "transition"
  // ("None" or "ColorTint"), "normalColor", "highlightedColor", "pressedColor",
  // "disabledColor".
  void Load(const TemplateFields& fields);

 private:
  void ApplyTint();

  bool interactable_ = true;
  bool tint_ = true;
  Graphic* targetGraphic_ = nullptr;
  bool targetSet_ = false;
  ColorBlock colors_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace bw::engine
