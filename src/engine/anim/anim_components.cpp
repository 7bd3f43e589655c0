/*
 * Ties the template name "Animator" to the component type that templates create.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterAnimComponents() { ComponentRegistry::Register<Animator>("Animator"); }

}  // namespace bw::engine
