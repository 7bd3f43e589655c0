// Every component type the engine knows, for the template fuzz targets.
#pragma once

#include "engine/anim/anim_components.h"
#include "engine/camera/camera_components.h"
#include "engine/fx/fx_components.h"
#include "engine/pathfinding/pathfinding_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/spline/spline_components.h"
#include "engine/ui/ui_components.h"

namespace bw::fuzz {

// Nested templates, sprites and fonts resolve against the shipped resources.
inline void RegisterEngineComponents() {
  engine::Resources::SetRoot(BW_ASSETS_DIR);
  engine::RegisterAnimComponents();
  engine::RegisterCameraComponents();
  engine::RegisterFxComponents();
  engine::RegisterPathfindingComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::RegisterSplineComponents();
  engine::RegisterUiComponents();
}

}  // namespace bw::fuzz
