/*
 * GLSL text for the passes of a frame, in the order their results feed each other. The depth pair
 * fills the sun's map from instanced geometry, the ground mask pair turns that map into a smaller
 * image of how lit the ground is, and the lit pair reads either one while shading. The mask finds
 * the ground's depth as a linear function of map position, so it holds only for faces lying in
 * that one plane. The unlit pair stands apart and reads neither. Within a pair, the vertex outputs
 * and fragment inputs must keep the same names, types and flat qualifiers, or the program will not
 * link.
 */
#include "platform/sdl/shader_sources.h"

namespace bw::platform::shaders {

// Lights whole faces at the vertices, leaving the fragment stage little to do. The light direction
// points towards the sun and must have unit length, since its dot product with the normal is used
// as a cosine. Ambient follows the normal's height: n.y of 1 gives the sky colour, -1 the ground
// colour, 0 an even mix. The depth bias runs from 0.0008 facing the sun to 0.0028 at a right angle
// or beyond. The shadow position is never divided by w, so the shadow matrix must be affine and
// end in texture coordinates. A model matrix with zero determinant leaves no usable normal.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDirection;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec2 vUv;
out vec3 vShadow;
// Every corner of a face has the face's normal and the mesh's colour, so
// they need no interpolation across it.
flat out vec4 vColor;
flat out vec3 vAmbient;
flat out float vSun;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  // Normals turn with the cofactor matrix, right under any scale; a mirroring
  // matrix would turn them inward, its determinant's sign turns them back.
  vec3 c0 = aModel0.xyz, c1 = aModel1.xyz, c2 = aModel2.xyz;
  vec3 cofactor = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
  vec3 n = normalize(cofactor * sign(dot(c0, cross(c1, c2))));
  float facing = dot(n, uLightDirection);
  vSun = max(facing, 0.0);
  vAmbient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  vShadow = (uShadowMatrix * world).xyz;
  // Faces turned from the sun need more bias against acne.
  vShadow.z -= 0.0008 + 0.002 * (1.0 - clamp(facing, 0.0, 1.0));
  gl_Position = uViewProjection * world;
}
)";

// GROUND is tested before SHADOWS, so the mask wins when both are defined. It is read by position
// alone, which leaves the depth bias without effect there. Shadow strength scales how much sun is
// taken away: at 0.6 a fully shadowed point keeps 0.4 of it, and the ambient light is untouched.
const char* const kLitFragment = R"(
in vec2 vUv;
in vec3 vShadow;
flat in vec4 vColor;
flat in vec3 vAmbient;
flat in float vSun;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;  // the still meshes, kept between frames
uniform sampler2D uGroundShadow;     // their shadows on the ground, filtered
uniform vec3 uLightColor;
uniform float uShadowStrength;
out vec4 fragColor;

// Software GL pays for every texture tap on every pixel, so what a draw does
// not need is compiled out (TEXTURED, SHADOWS) rather than branched over.
float Sunlight() {
#if defined(GROUND)
  // The ground's faces read the mask made from the map: a plain filtered tap
  // costs software GL a fraction of a depth comparison.
  return mix(1.0, texture(uGroundShadow, vShadow.xy).r, uShadowStrength);
#elif defined(SHADOWS)
  // One filtered tap (the map compares and blends its four nearest texels):
  // soft edges at a fraction of what several taps would cost software GL.
  return mix(1.0, texture(uShadowMap, vShadow), uShadowStrength);
#else
  return 1.0;
#endif
}

void main() {
#ifdef TEXTURED
  // Mesh coordinates count v from the image's bottom; textures are stored top row first.
  vec4 albedo = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#else
  vec4 albedo = vColor;
#endif
  vec3 light = vAmbient;
  // Faces turned from the sun skip the shadow tap: the branch is per face.
  if (vSun > 0.0) light += uLightColor * (vSun * Sunlight());
  fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

// The attribute locations match the lit shader's, so the same vertex and instance buffers serve
// both.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Depth is written from the vertex position, so the constant colour carries nothing.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle over the whole target, its texture coordinates [0, 1] on it.
const char* const kGroundMaskVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// How lit the ground is at each point of the sun's map: four filtered
// comparisons spread over the map texels one mask texel covers, so the
// smaller mask misses no thin shadow and its edges come out soft.
const char* const kGroundMaskFragment = R"(
in vec2 vUv;
uniform sampler2DShadow uShadowMap;
uniform vec3 uGroundDepth;  // the ground's map depth: dot((u, v, 1), uGroundDepth)
uniform float uTexel;       // a quarter of a mask texel
out vec4 fragColor;
void main() {
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 uv = vUv + vec2(i & 1, i >> 1) * (2.0 * uTexel) - uTexel;
    lit += texture(uShadowMap, vec3(uv, dot(vec3(uv, 1.0), uGroundDepth)));
  }
  fragColor = vec4(lit * 0.25);
}
)";

// Positions arrive in world space, hence no model matrix. Colour is interpolated here, so it can
// fade across a triangle.
const char* const kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture is always sampled, so plain colour needs a white one bound. Unlike the lit shader, v
// is not flipped.
const char* const kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace bw::platform::shaders
