// The control panels that float in the factory scene, as world-space canvases
// turned to face the main camera: the factory's unlock and build-permit panel
// ("Factory/FactoryUI"), a floor's level-up panel ("Factory/Level UP UI") and
// the arm's level-up panel (the factory layout's "RoboticArmLevelUp" node).
// Every button is tagged "Button" (the engine gives it the collider a ray from
// the main camera finds); panel backgrounds carry a collider tagged "UI", so a
// tap on a panel's face neither presses anything nor counts as the empty ground.
#pragma once

#include <string_view>

#include "content_json.h"

namespace content {

// The camera's rotation: a canvas turned the same way faces it squarely.
inline constexpr Vec kFaceCamera{52.66, 215, 0};

Json FactoryPanelTemplate();
Json FloorPanelTemplate();
// The arm's panel, named as the factory layout names it, at its place there.
Json ArmPanel(std::string_view name, Vec position);
// The new-product bubble over the box line: a round button showing the product's picture at "Box/Box".
Json ProductBubble(Vec position);

}  // namespace content
