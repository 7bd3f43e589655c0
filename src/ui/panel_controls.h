// Small steps the panels share: showing a control the template may lack, and
// the level-up button's cost, "Max" and grey covers of the floor and arm panels.
#pragma once

#include "core/util.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace bw::engine {
class Text;
}

namespace bw {

// Shows or hides a control's object; nothing for a control the template lacks.
inline void ShowControl(engine::GameObject* go, bool shown) {
  if (go) Util::SetExpandActive(go, shown);
}
inline void ShowControl(engine::Transform* node, bool shown) {
  if (node) ShowControl(&node->gameObject(), shown);
}
inline void ShowControl(engine::Component* control, bool shown) {
  if (control) ShowControl(&control->gameObject(), shown);
}

// The cost in the game's number format, or "Max" at the top level; the grey
// cover while the level-up cannot be bought, the "Max" cover at the top.
void ShowLevelUpCost(engine::Text* txtCost, engine::Transform* grayTran, engine::Transform* maxTran, bool max,
                     bool canUpgrade, double cost);

}  // namespace bw
