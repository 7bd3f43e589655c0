// The camera that draws the screen-space canvases: orthographic with size 5,
// so the screen is 10 world units tall at any pixel size, and a canvas 750
// units wide (its height from the screen's aspect) fills the screen's width.
#pragma once

namespace bw::engine {

class Camera;

class UICamera {
 public:
  static constexpr float Size = 5.0f;
  static constexpr float CanvasWidth = 750.0f;

  // Height of a screen-space canvas in canvas units.
  static float CanvasHeight();
  // World units per canvas unit under the UI camera.
  static float CanvasScale();
  // Orthographic, size 5, drawn after the scene cameras, sees only the "UI"
  // layer, keeps the picture below and clears only depth.
  static void Configure(Camera& camera);
  // The camera that draws the screen-space canvases: of the active cameras
  // that see the "UI" layer, the one drawn last; null when none does (those
  // canvases then map straight onto the screen).
  static Camera* Find();
};

}  // namespace bw::engine
