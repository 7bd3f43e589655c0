/*
 * Chooses one of three layouts from the screen's aspect when the node awakes. Load has to fill the
 * fields before that, because later changes to them are not applied.
 */
#include "ui/adapt.h"

#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw {

void Adapt::Awake() {
  trans = &transform();
  const float aspect = engine::Screen::aspect();
  auto scale = [](float s) { return engine::Vector3{s, s, s}; };
  // A 3:4 screen (0.75) takes the first branch, 9:16 (0.5625) the second. Exactly 0.7 falls to the
  // second and exactly 0.5 to the third.
  if (aspect > 0.7f) {
    trans->SetLocalScale(scale(ipadScale));
    trans->SetLocalPosition(trans->localPosition() + ipadOffsetPos);
  } else if (aspect > 0.5f) {
    trans->SetLocalScale(scale(baseScale));
  } else {
    trans->SetLocalScale(scale(iphoneXScale));
    trans->SetLocalPosition(trans->localPosition() + iphoneXOffsetPos);
  }
}

void Adapt::Load(const engine::TemplateFields& fields) {
  ipadScale = fields.GetFloat("ipadScale", ipadScale);
  iphoneXScale = fields.GetFloat("iphoneXScale", iphoneXScale);
  baseScale = fields.GetFloat("baseScale", baseScale);
  iphoneXOffsetPos = fields.GetVector3("iphoneXOffsetPos", iphoneXOffsetPos);
  ipadOffsetPos = fields.GetVector3("ipadOffsetPos", ipadOffsetPos);
}

}  // namespace bw
