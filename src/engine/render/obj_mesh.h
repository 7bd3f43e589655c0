// Wavefront OBJ text to a mesh: v, vt, vn and f lines (faces of three or more
// corners, 1-based or negative indices); everything else is ignored. Positions
// are taken as written, in our left-handed space with clockwise faces.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace bw::engine {

// Null when the text holds no usable face; bad lines are skipped with a warning.
std::shared_ptr<const Mesh> ParseObjMesh(std::string_view text, std::string_view name);

}  // namespace bw::engine
