/*
 * Submits the mesh with its world matrix and current colour, and sets the renderer up from
 * template fields; without a mesh it draws nothing.
 */
#include "engine/render/mesh_renderer.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/render_list.h"
#include "engine/render/world_matrix.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

void MeshRenderer::Submit(RenderList& list) const {
  if (!mesh_) return;
  list.AddMesh(*mesh_, LocalToWorldMatrix(transform()), GetColor());
}

void MeshRenderer::Load(const TemplateFields& fields) {
  if (std::string mesh = fields.GetString("mesh"); !mesh.empty()) {
    PrimitiveType type;
    // Shape names are tried first, so one wins over a mesh file of the same name. If neither
    // matches, the previous mesh stays.
    if (TryParsePrimitiveType(mesh, type))
      mesh_ = PrimitiveMesh(type);
    else if (auto loaded = Resources::Load<Mesh>(mesh))
      mesh_ = std::move(loaded);
    else
      Debug::LogError(fields.source() + ": MeshRenderer mesh \"" + mesh + "\" not found");
  }
  LoadMaterial(fields);
  // Set only when present, since SetColor would otherwise hide the material's colour.
  if (fields.Has("color")) SetColor(fields.GetColor("color"));
}

}  // namespace bw::engine
