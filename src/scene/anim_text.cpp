/*
 * Shows an integer that either jumps or counts to its target. SetTarget chooses which, and Update
 * advances the count while curAnimTime is below animTime; reaching animTime means idle.
 */
#include "scene/anim_text.h"

#include <cstdlib>

#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"

namespace bw {

void AnimText::Load(const engine::TemplateFields& fields) {
  headStr = fields.GetString("headStr", headStr);
  animTime = fields.GetFloat("animTime", animTime);
  skipNumLimit = fields.GetInt("skipNumLimit", skipNumLimit);
}

void AnimText::Awake() { text_ = gameObject().GetComponent<engine::Text>(); }

void AnimText::SetTarget(int32_t v) {
  // In 64 bits: the distance between two far-apart ints does not fit in one.
  int64_t gap = std::llabs(static_cast<int64_t>(curValue) - v);
  // With the limit at 3, a change of 3 jumps and a change of 4 counts.
  if (gap > skipNumLimit && !skipAnim) {
    targetValue = v;
    // Starting from the number now shown lets a new target take over mid-count without a visible
    // jump.
    lastValue = curValue;
    curAnimTime = 0.0f;
    return;
  }
  targetValue = curValue = lastValue = v;
  curAnimTime = animTime;
  skipAnim = false;
  Show();
}

void AnimText::Update() {
  if (curAnimTime >= animTime) return;
  curAnimTime += engine::Time::deltaTime();
  // The last step assigns the target itself, so rounding cannot leave the text short of it.
  curValue =
      curAnimTime < animTime ? ToolMgr::Lerp(lastValue, targetValue, curAnimTime / animTime) : targetValue;
  Show();
}

void AnimText::Show() {
  if (text_) text_->SetText(headStr + engine::ToText(curValue));
}

}  // namespace bw
