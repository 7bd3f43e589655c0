// Where a screen point (pixels from the bottom-left corner) meets a canvas
// tree. A screen-space canvas without a camera maps the screen straight onto
// its rectangle; a canvas with a camera (always so in world space, where the
// main camera stands in for a missing one) is met by the camera's ray.
#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace bw::engine {

class Camera;
class Canvas;
class Transform;

struct UiPointer {
  bool byRay = false;
  Vector3 world;  // the point on the canvas plane (when not byRay)
  Ray ray;        // the camera's ray through the point (when byRay)
};

// The camera a root canvas is seen through: its worldCamera, else for world
// space the main camera; null for a screen-space canvas without one.
Camera* CanvasEventCamera(const Canvas& root);
// How the screen point meets the tree of the root canvas, seen through the
// camera (null: CanvasEventCamera). False when no camera sees a world-space canvas.
bool MakeUiPointer(const Canvas& root, Camera* camera, Vector2 screen, UiPointer& out);
// The pointer in the plane of a node (its local z = 0), in the node's local
// units; false when the ray runs along the plane or meets it behind the camera.
bool LocalPoint(const Transform& node, const UiPointer& pointer, Vector2& local, Vector3* world = nullptr);
// The screen position of a world point of the root canvas's tree.
Vector2 CanvasWorldToScreen(const Canvas& root, Camera* camera, Vector3 world);
// A screen point in a UI node's local plane, through the node's root canvas.
bool ScreenPointToLocalPoint(const Transform& node, Vector2 screen, Vector2& local);

}  // namespace bw::engine
