// Alpha, interactivity and hit blocking for a whole subtree. Alphas multiply
// down nested groups unless a group ignores its parents; so do the other two
// flags (any group that turns one off turns it off below). A tween or clip
// fades the group through the colour interface's alpha.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

class TemplateFields;
class Transform;

class CanvasGroup : public Component, public IColorTarget {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  Color GetColor() const override { return {1, 1, 1, alpha_}; }
  void SetColor(Color color) override { SetAlpha(color.a); }

  // The groups at and above a node, combined.
  static float AlphaAt(const Transform& node);
  static bool InteractableAt(const Transform& node);
  static bool BlocksRaycastsAt(const Transform& node);

  // Template fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
  void Load(const TemplateFields& fields);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace bw::engine
