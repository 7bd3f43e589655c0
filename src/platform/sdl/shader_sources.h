// The renderer's GLSL sources, without their version line (GlProgram adds it),
// so the same text builds as GLSL 3.30 core and GLSL ES 3.00.
#pragma once

namespace bw::platform::shaders {

// Lit meshes: per-instance model matrix and colour (constant attributes for
// merged batches), flat face normals from screen-space derivatives, one sun
// with a shadow map and a sky/ground ambient.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The shadow map's depth pass over the same vertex layout.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// The ground's shadow mask, drawn from the shadow map over the whole mask.
extern const char* const kGroundMaskVertex;
extern const char* const kGroundMaskFragment;
// Particles, trails and UI: world-space vertices times colour and texture.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace bw::platform::shaders
