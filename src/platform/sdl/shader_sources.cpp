#include "platform/sdl/shader_sources.h"

namespace bw::platform::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  vShadow = (uShadowMatrix * world).xyz;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;  // the still meshes, kept between frames
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
out vec4 fragColor;

// Software GL pays for every texture tap on every pixel, so what a draw does
// not need is compiled out (TEXTURED, SHADOWS) rather than branched over.
float Sunlight(vec3 n) {
#ifdef SHADOWS
  // Faces turned from the sun need more bias against acne.
  float z = vShadow.z - (0.0008 + 0.002 * (1.0 - clamp(dot(n, uLightDirection), 0.0, 1.0)));
  // Two filtered taps half a texel apart: a soft edge for two lookups.
  vec2 d = uShadowTexel * 0.5;
  float lit = 0.5 * (texture(uShadowMap, vec3(vShadow.xy - d, z)) + texture(uShadowMap, vec3(vShadow.xy + d, z)));
  return mix(1.0, lit, uShadowStrength);
#else
  return 1.0;
#endif
}

void main() {
  // Our world is left-handed: this order gives the face normal toward the viewer.
  vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
#ifdef TEXTURED
  // Mesh coordinates count v from the image's bottom; textures are stored top row first.
  vec4 albedo = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#else
  vec4 albedo = vColor;
#endif
  float diffuse = max(dot(n, uLightDirection), 0.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vec3 light = ambient + uLightColor * (diffuse * Sunlight(n));
  fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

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

const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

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

const char* const kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace bw::platform::shaders
