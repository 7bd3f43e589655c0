/*
 * Fills the component registry that object templates draw on: the engine's own families first,
 * then the factory scene's types, then the shipping line's through a second function. Nothing is
 * instantiated here.
 */
#include "scene/scene_components.h"

#include "engine/anim/anim_components.h"
#include "engine/fx/fx_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/spline/spline_components.h"
#include "engine/template/component_registry.h"
#include "scene/aim_proxy.h"
#include "scene/ani_event_proxy.h"
#include "scene/ball_ani_proxy.h"
#include "scene/conveyor_anim.h"
#include "scene/floor_proxy.h"
#include "scene/fly_item_proxy.h"
#include "scene/model_proxy.h"
#include "scene/power_line_proxy.h"
#include "scene/shipping_components.h"
#include "scene/spline_move_proxy.h"

namespace bw {

void RegisterSceneComponents() {
  engine::RegisterAnimComponents();
  engine::RegisterFxComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::RegisterSplineComponents();

  using engine::ComponentRegistry;
  // Each string is the name a type is registered under, kept apart from the C++ name. Renaming a
  // class can leave its string alone; changing the string means changing the templates that use
  // it.
  ComponentRegistry::Register<AimProxy>("AimProxy");
  ComponentRegistry::Register<AniEventProxy>("AniEventProxy");
  ComponentRegistry::Register<BallAniProxy>("BallAniProxy");
  ComponentRegistry::Register<ConveyorAnim>("ConveyorAnim");
  ComponentRegistry::Register<FloorProxy>("FloorProxy");
  ComponentRegistry::Register<FlyItemProxy>("FlyItemProxy");
  ComponentRegistry::Register<ModelProxy>("ModelProxy");
  ComponentRegistry::Register<PowerLineProxy>("PowerLineProxy");
  ComponentRegistry::Register<SplineMoveProxy>("SplineMoveProxy");

  // Also brings in the engine's camera and path-finding components, which are not in the list of
  // engine calls above.
  RegisterShippingComponents();
}

}  // namespace bw
