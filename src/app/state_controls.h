// How the state line's writers read the controls on screen: whether a control
// shows, the text it shows, and the path `tap` presses it by.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace bw::app {

inline bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
inline bool Shown(const engine::Transform* node) { return node && Shown(&node->gameObject()); }
inline bool Shown(const engine::Component* control) { return control && Shown(&control->gameObject()); }

inline std::string TextOf(const engine::Text* text) { return text ? text->text() : std::string(); }

// The node path of a control, for `tap`; null while it is hidden.
inline nlohmann::ordered_json PathOf(const engine::Component* control) {
  return Shown(control) ? nlohmann::ordered_json(control->transform().Path())
                        : nlohmann::ordered_json(nullptr);
}

}  // namespace bw::app
