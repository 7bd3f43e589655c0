/*
 * Advances a wrapped offset each frame and writes it to the belt's shared material.
 */
#include "scene/conveyor_anim.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

void ConveyorAnim::Load(const engine::TemplateFields& fields) {
  animSpeed = fields.GetFloat("animSpeed", animSpeed);
}

void ConveyorAnim::Awake() { meshRenderer = gameObject().GetComponent<engine::MeshRenderer>(); }

void ConveyorAnim::Update() {
  // fmod keeps the sign: at speed -2.5 and 0.1 s, -0.9 becomes -1.15 and wraps to -0.15.
  value = std::fmod(value + animSpeed * engine::Time::deltaTime(), 1.0f);
  if (meshRenderer)
    meshRenderer->sharedMaterial().SetTextureOffset(engine::Material::kMainTex, {0.0f, value});
}

}  // namespace bw
