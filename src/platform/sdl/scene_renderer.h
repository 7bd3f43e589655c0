// The forward renderer of the engine's render data. Each frame, for every
// camera by depth: the render list, the sun's shadow map of the still meshes
// (drawn again only when they or the view change), opaque meshes (moving
// ones instanced per mesh, then settled ones merged per material, highest
// first), the soft spots
// under the moving meshes, the transparent queue back to front (lit meshes,
// particles and trails; alpha or additive), then the world-space UI it sees;
// last the screen-space UI. Buffers are kept between frames, so a steady
// scene allocates nothing and uploads only what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/render_list.h"
#include "platform/sdl/blob_shadows.h"
#include "platform/sdl/fx_geometry.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/gpu_buffers.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/scene_lighting.h"
#include "platform/sdl/static_batcher.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ui_pass.h"

namespace bw::engine {
class Camera;
class Scene;
class UiDrawList;
}  // namespace bw::engine

namespace bw::platform {

struct RenderStats {
  int drawCalls = 0;
  int cameras = 0;
  int mergedBatches = 0;   // draws of merged settled meshes
  int mergedRebuilds = 0;  // merged batches built again this frame
  int instancedDraws = 0;  // draws of instanced meshes
  int shadowDraws = 0;     // into either shadow map
  int uiDraws = 0;
};

class SceneRenderer {
 public:
  static constexpr int kShadowMapSize = 1024;
  // A sixteenth of the map's memory; the taps that make it soften its edges.
  static constexpr int kGroundMaskSize = kShadowMapSize / 4;

  SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Compiles the shaders; false (logged) when the driver refuses them.
  bool Init();
  // Draws the scene as its cameras see it into the target, with the UI when given.
  void Render(const engine::Scene& scene, FrameTarget& target, const engine::UiDrawList* ui = nullptr);

  SceneLighting& lighting() { return lighting_; }
  const SceneLighting& lighting() const { return lighting_; }
  const RenderStats& stats() const { return stats_; }

 private:
  struct CameraState;
  // A run of consecutive draws that share state.
  struct Run {
    enum class Kind : uint8_t { Mesh, Color } kind = Kind::Mesh;
    const engine::Mesh* mesh = nullptr;
    engine::Material material;
    uint32_t first = 0;  // instance (Mesh) or vertex (Color)
    uint32_t count = 0;
    bool softDisc = false;  // Color runs of particles without a texture
  };

  void RenderCamera(const engine::Scene& scene, const engine::Camera& camera, CameraState& state,
                    FrameTarget& target, bool first, bool withUi);
  void CollectOpaque(CameraState& state);
  void SortMerged(CameraState& state);
  void CollectTransparent(const CameraState& state, const ViewBasis& view);
  void DrawShadows(CameraState& state, const engine::Camera& camera);
  void BeginShadowPass(const TextureTarget& target, const engine::Matrix4x4& lightViewProjection);
  void DrawGroundMask(CameraState& state);
  void DrawOpaque(const CameraState& state);
  void DrawTransparent(const CameraState& state);
  // The lit program for a material in this camera's pass (for faces on the
  // ground, the one reading the ground's mask), its uniforms set; returns its
  // uv-transform uniform.
  int UseLit(const CameraState& state, const engine::Material& material, bool ground = false);
  unsigned MainTexture(const engine::Material& material, bool softDisc);
  void BindMaterial(const engine::Material& material, int uvUniform, bool softDisc);
  void DrawMeshRun(const Run& run);

  // The lit shader compiled with only what a draw needs (see the shader).
  struct LitVariant {
    static constexpr int kTextured = 1, kShadows = 2, kGround = 4, kCount = 8;
    GlProgram program;
    int viewProjection = -1, shadowMatrix = -1, uvTransform = -1, shadowStrength = -1;
    int lightDirection = -1, lightColor = -1, sky = -1, ground = -1;
    uint64_t pass = 0;  // the camera pass its uniforms were last set for
    bool tried = false;
  };
  bool BuildLit(int flags);

  LitVariant lit_[LitVariant::kCount];
  int boundLit_ = -1;
  uint64_t pass_ = 0;
  GlProgram depth_, unlit_, groundMask_;
  int depthViewProjection_ = -1, unlitViewProjection_ = -1, unlitUvTransform_ = -1;
  int groundDepth_ = -1, groundTexel_ = -1;

  SceneLighting lighting_;
  RenderStats stats_;
  TextureCache textures_;
  MeshBuffers meshes_;
  BlobShadows blobs_;
  StreamBuffer instanceStream_;
  StreamBuffer colorStream_;
  UiPass ui_;
  unsigned colorVao_ = 0;
  unsigned emptyVao_ = 0;  // for draws whose vertices come from gl_VertexID

  std::unordered_map<const engine::Camera*, std::unique_ptr<CameraState>> cameraStates_;
  std::vector<const engine::Camera*> cameras_;
  std::vector<const engine::RenderItem*> moving_;
  std::vector<MeshInstance> instances_;
  std::vector<ColorVertex> colorVertices_;
  std::vector<Run> opaqueRuns_;
  std::vector<Run> transparentRuns_;
  std::vector<LitVertex> mergeVertices_;
  std::vector<uint32_t> mergeIndices_;
  engine::Matrix4x4 viewProjection_;
  bool shadowsOn_ = false;
  uint64_t frame_ = 0;
};

}  // namespace bw::platform
