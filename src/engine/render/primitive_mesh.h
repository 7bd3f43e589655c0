// The built-in low-poly shapes. Each fits the unit cube centred on the origin:
// box 1 x 1 x 1; cylinder and cone of diameter 1 and height 1 along y (the
// cone's tip up); sphere of diameter 1; plane 1 x 1 in x-z facing +y; quad
// 1 x 1 in x-y facing -z (toward a camera looking along +z). Every face has its
// own corners, so the flat-shaded look needs no extra work.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace bw::engine {

enum class PrimitiveType { Box, Cylinder, Sphere, Cone, Plane, Quad };

// Shared, built on first use.
std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type);
// "box" (or "cube"), "cylinder", "sphere", "cone", "plane", "quad", any case.
bool TryParsePrimitiveType(std::string_view text, PrimitiveType& out);

}  // namespace bw::engine
