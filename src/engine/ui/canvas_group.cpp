/*
 * Answers what a node inherits from the groups at and above it. The three static queries share one
 * upward walk and differ in what they gather and when they stop.
 */
#include "engine/ui/canvas_group.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

// Visits the enabled groups from the node upward until one ignores its parents.
template <typename Visit>
void ForGroupsAbove(const Transform& node, Visit visit) {
  for (const Transform* t = &node; t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group is passed over entirely, so its ignoreParentGroups does not end the walk
    // either.
    if (!group || !group->enabled()) continue;
    // The group is visited before its ignore flag is read, so it still counts itself.
    if (!visit(*group) || group->ignoreParentGroups()) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

float CanvasGroup::AlphaAt(const Transform& node) {
  float alpha = 1.0f;
  ForGroupsAbove(node, [&](const CanvasGroup& g) {
    // Alpha 0.5 inside 0.8 gives 0.4.
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Transform& node) {
  bool result = true;
  // The assigned value is also the return value, so the first false ends the walk and no higher
  // group can overwrite it.
  ForGroupsAbove(node, [&](const CanvasGroup& g) { return result = g.interactable_; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& node) {
  bool result = true;
  ForGroupsAbove(node, [&](const CanvasGroup& g) { return result = g.blocksRaycasts_; });
  return result;
}

void CanvasGroup::Load(const TemplateFields& fields) {
  SetAlpha(fields.GetFloat("alpha", alpha_));
  interactable_ = fields.GetBool("interactable", interactable_);
  blocksRaycasts_ = fields.GetBool("blocksRaycasts", blocksRaycasts_);
  ignoreParentGroups_ = fields.GetBool("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace bw::engine
