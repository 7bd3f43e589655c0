/*
 * Registers the engine's camera and path-finding families, then the shipping line's own component
 * types, each under a string equal to its class name. A new component for these templates needs
 * its header and one Register line here.
 */
#include "scene/shipping_components.h"

#include "engine/camera/camera_components.h"
#include "engine/pathfinding/pathfinding_components.h"
#include "engine/template/component_registry.h"
#include "scene/anim_text.h"
#include "scene/car_proxy.h"
#include "scene/coin_count_proxy.h"
#include "scene/door_proxy.h"
#include "scene/fx_coin_proxy.h"
#include "scene/move_rotate_proxy.h"
#include "scene/npc_move_proxy.h"
#include "scene/rotate_proxy.h"
#include "scene/ts.h"

namespace bw {

void RegisterShippingComponents() {
  engine::RegisterCameraComponents();
  engine::RegisterPathfindingComponents();

  using engine::ComponentRegistry;
  ComponentRegistry::Register<AnimText>("AnimText");
  ComponentRegistry::Register<CarProxy>("CarProxy");
  // The string keeps the type's lower-case first letter, so a template naming this component has
  // to be checked against that spelling.
  ComponentRegistry::Register<coinCountProxy>("coinCountProxy");
  ComponentRegistry::Register<DoorProxy>("DoorProxy");
  ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
  ComponentRegistry::Register<MoveRotateProxy>("MoveRotateProxy");
  ComponentRegistry::Register<NPCMoveProxy>("NPCMoveProxy");
  ComponentRegistry::Register<RotateProxy>("RotateProxy");
  ComponentRegistry::Register<TS>("TS");
}

}  // namespace bw
