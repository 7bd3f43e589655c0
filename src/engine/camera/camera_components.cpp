/*
 * Ties the template name "Camera" to its class, so templates can create cameras.
 */
#include "engine/camera/camera_components.h"

#include "engine/camera/camera.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterCameraComponents() { ComponentRegistry::Register<Camera>("Camera"); }

}  // namespace bw::engine
