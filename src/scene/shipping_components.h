// Registers the components of the shipping line, the effects and the camera
// with the object templates, and the engine's path-finding and camera
// components they are made of. Called by RegisterSceneComponents.
#pragma once

namespace bw {

void RegisterShippingComponents();

}  // namespace bw
