/*
 * Draws a scene through each of its cameras into the letterboxed frame, with shadows and UI. Init
 * must succeed before Render, which orders the cameras by depth and passes each to RenderCamera.
 * That sorts the camera's render list into merged still meshes, instanced moving ones and blended
 * runs, uploads them, refreshes the shadows and draws. CameraState keeps merged geometry and
 * shadow maps between frames, while the run and vertex lists are shared scratch, refilled per
 * camera, so one camera must be drawn before the next is collected.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/camera/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/shader_sources.h"

namespace bw::platform {

using engine::Camera;
using engine::Material;
using engine::Matrix4x4;
using engine::RenderItem;
using engine::RenderItemKind;

// What one camera keeps from frame to frame. Each camera has its own because the shadow map is
// fitted to its view and the batches come from its own render list.
struct SceneRenderer::CameraState {
  engine::RenderList list;
  StaticBatcher batcher;
  std::unordered_map<uint32_t, GlGeometry> merged;
  // Merged batches by material id, the highest first (see DrawOpaque).
  std::vector<std::pair<float, uint32_t>> mergedOrder;
  // The still meshes' shadow map and the sun's view it was drawn with.
  TextureTarget stillShadow{TextureTarget::Kind::Depth};
  // Compared exactly with the new fit in DrawShadows; the fit's snapping to texels is what lets
  // the two be equal while the camera moves a little.
  Matrix4x4 stillLight;
  Matrix4x4 shadowMatrix;                               // world to the maps' texture space
  TextureTarget groundMask{TextureTarget::Kind::Mask};  // made from the still map with it
  bool stillShadowValid = false;
  bool groundMaskValid = false;
  // Set anew by CollectOpaque each frame and read by DrawShadows, so collecting has to come first.
  bool mergedChanged = false;
  uint64_t seen = 0;

  // The merged buffers are released by hand, here and in CollectOpaque, so a state must be
  // destroyed while the GL context is current.
  ~CameraState() {
    for (auto& [id, geometry] : merged) geometry.Release();
  }
};

namespace {

// What the first camera's clear leaves when there is no camera at all.
constexpr engine::Color kNoCameraColor{0.55f, 0.74f, 0.84f, 1.0f};

Matrix4x4 ToMatrix(const Camera::Matrix& a) {
  Matrix4x4 m;
  std::copy(a.begin(), a.end(), m.m);
  return m;
}

Matrix4x4 ViewProjection(const Camera& camera) {
  return ToMatrix(camera.projectionMatrix()) * ToMatrix(camera.worldToCameraMatrix());
}

// Clip space [-1, 1] to the shadow map's texture and depth range [0, 1].
Matrix4x4 ClipToTexture() {
  // The scale applies first, then the shift: -1 becomes -0.5 and then 0, and 1 becomes 0.5 and
  // then 1.
  return Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
}

// The span only borrows the vector's memory, so it must be used before the vector grows or is
// cleared.
template <typename T>
std::span<const uint8_t> Bytes(const std::vector<T>& v) {
  return {reinterpret_cast<const uint8_t*>(v.data()), v.size() * sizeof(T)};
}

MeshInstance Instance(const RenderItem& item) {
  MeshInstance instance;
  std::copy(std::begin(item.localToWorld.m), std::end(item.localToWorld.m), instance.model);
  PackColor(item.color, instance.color);
  return instance;
}

}  // namespace

// Defined here, like the destructor, because CameraState is complete only in this file and the map
// of unique_ptrs needs that to destroy its entries.
SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  if (colorVao_) glDeleteVertexArrays(1, &colorVao_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Compiles the lit program for one set of flags on first use and looks up its uniforms. It leaves
// the new program in use, so UseLit has to bind through boundLit_ afterwards.
bool SceneRenderer::BuildLit(int flags) {
  LitVariant& v = lit_[flags];
  // A variant that failed is remembered too, so it is not compiled again for every draw.
  if (v.tried) return v.program.id() != 0;
  v.tried = true;
  std::string defines;
  if (flags & LitVariant::kTextured) defines += "#define TEXTURED\n";
  if (flags & LitVariant::kShadows) defines += "#define SHADOWS\n";
  if (flags & LitVariant::kGround) defines += "#define GROUND\n";
  if (!v.program.Build("lit", shaders::kLitVertex, defines + shaders::kLitFragment)) return false;
  const GlProgram& p = v.program;
  v.viewProjection = p.Uniform("uViewProjection");
  v.shadowMatrix = p.Uniform("uShadowMatrix");
  v.uvTransform = p.Uniform("uUvTransform");
  v.shadowStrength = p.Uniform("uShadowStrength");
  v.lightDirection = p.Uniform("uLightDirection");
  v.lightColor = p.Uniform("uLightColor");
  v.sky = p.Uniform("uSkyColor");
  v.ground = p.Uniform("uGroundColor");
  // glUniform writes to the program in use, and the values stay with it, so the sampler units are
  // set once: 0 for the material, 1 for the still shadow map, 2 for the ground mask.
  p.Use();
  glUniform1i(p.Uniform("uTexture"), 0);
  glUniform1i(p.Uniform("uShadowMap"), 1);
  glUniform1i(p.Uniform("uGroundShadow"), 2);
  return true;
}

bool SceneRenderer::Init() {
  // The variant without flags is built up front because UseLit falls back to it when another one
  // fails.
  if (!BuildLit(0) || !depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
      !unlit_.Build("unlit", shaders::kUnlitVertex, shaders::kUnlitFragment) ||
      !groundMask_.Build("ground mask", shaders::kGroundMaskVertex, shaders::kGroundMaskFragment))
    return false;
  groundDepth_ = groundMask_.Uniform("uGroundDepth");
  groundTexel_ = groundMask_.Uniform("uTexel");
  groundMask_.Use();
  glUniform1i(groundMask_.Uniform("uShadowMap"), 1);
  depthViewProjection_ = depth_.Uniform("uViewProjection");
  unlitViewProjection_ = unlit_.Uniform("uViewProjection");
  unlitUvTransform_ = unlit_.Uniform("uUvTransform");
  unlit_.Use();
  glUniform1i(unlit_.Uniform("uTexture"), 0);

  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &colorVao_);
  // The vertex array remembers the buffer bound while its layout is set. DrawTransparent therefore
  // binds only colorVao_, which holds as long as the stream keeps its buffer id.
  glBindVertexArray(colorVao_);
  glBindBuffer(GL_ARRAY_BUFFER, colorStream_.id());
  BindColorVertexLayout();
  glBindVertexArray(0);
  return true;
}

void SceneRenderer::Render(const engine::Scene& scene, FrameTarget& target, const engine::UiDrawList* ui) {
  ++frame_;
  stats_ = {};
  ApplyRenderSettings(engine::RenderSettings::Current(), lighting_);
  if (ui) ui_.Prepare(*ui, textures_);
  cameras_.clear();
  for (const Camera* c : Camera::AllCameras())
    if (&c->gameObject().scene() == &scene) cameras_.push_back(c);
  // Few cameras: an insertion sort keeps equal depths in the order they came.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth() < cameras_[j - 1]->depth(); --j)
      std::swap(cameras_[j], cameras_[j - 1]);

  target.BindForDrawing();
  // The depth mask also governs glClear, so depth writes must be on before the clear.
  glDepthMask(GL_TRUE);
  // The camera with the lowest depth gets a full clear in its background colour whatever its clear
  // flags say; RenderCamera looks at the flags from the second camera on.
  engine::Color clear = cameras_.empty() ? kNoCameraColor : cameras_.front()->backgroundColor();
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (size_t i = 0; i < cameras_.size(); ++i) {
    std::unique_ptr<CameraState>& state = cameraStates_[cameras_[i]];
    if (!state) state = std::make_unique<CameraState>();
    state->seen = frame_;
    RenderCamera(scene, *cameras_[i], *state, target, i == 0, ui != nullptr);
  }
  if (ui) {
    // Screen UI is drawn after the last camera, so it lies over all of their pictures.
    int draws = ui_.DrawScreen(cameras_, unlit_, unlitViewProjection_, unlitUvTransform_, target.box());
    stats_.uiDraws += draws;
    stats_.drawCalls += draws;
  }
  // States not used this frame go, with their buffers and maps, so no key outlives its camera for
  // longer than until the next Render. Rendering two scenes in turn would rebuild the states each
  // time.
  std::erase_if(cameraStates_, [&](const auto& entry) { return entry.second->seen != frame_; });
  stats_.cameras = static_cast<int>(cameras_.size());
  glBindVertexArray(0);
}

// Collects, uploads and draws for one camera. CollectOpaque must run before CollectTransparent: it
// clears instances_, to which the other appends, and fills moving_, from which the blob shadows
// are made.
void SceneRenderer::RenderCamera(const engine::Scene& scene, const Camera& camera, CameraState& state,
                                 FrameTarget& target, bool first, bool withUi) {
  const engine::Transform& t = camera.transform();
  state.list.Build(scene, {t.position(), t.forward(), camera.cullingMask()});
  viewProjection_ = ViewProjection(camera);
  CollectOpaque(state);
  CollectTransparent(state, {t.position(), t.right(), t.up(), t.forward(), camera.orthographic()});
  // One upload serves opaque and blended runs alike, as both index into the same instance list.
  instanceStream_.Upload(Bytes(instances_));
  colorStream_.Upload(Bytes(colorVertices_));

  // Shadows come before the picture because their passes bind other framebuffers and change the
  // viewport, scissor and depth state, all of which is set again below.
  DrawShadows(state, camera);

  target.BindForDrawing();
  if (!first) {
    switch (camera.clearFlags()) {
      case engine::CameraClearFlags::SolidColor: {
        engine::Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case engine::CameraClearFlags::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case engine::CameraClearFlags::Nothing:
        break;
    }
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Faces are clockwise seen from the front, and the picture is not mirrored.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  DrawOpaque(state);
  DrawTransparent(state);
  if (withUi) {
    int draws = ui_.DrawWorld(camera.cullingMask(), viewProjection_, unlit_, unlitViewProjection_,
                              unlitUvTransform_, target.box());
    stats_.uiDraws += draws;
    stats_.drawCalls += draws;
  }
}

// Offers each opaque mesh to the batcher; what it takes is drawn from merged buffers, and the rest
// becomes instanced runs. moving_ points into the camera's render list, so the pointers last only
// until that list is built again.
void SceneRenderer::CollectOpaque(CameraState& state) {
  state.batcher.BeginFrame();
  moving_.clear();
  for (const RenderItem& item : state.list.items()) {
    if (item.kind != RenderItemKind::Mesh || !item.mesh || item.renderQueue >= Material::kTransparentQueue)
      continue;
    if (!state.batcher.Add(item)) moving_.push_back(&item);
  }
  state.batcher.EndFrame();
  // Batches that vanished are released before the changed ones are rebuilt. Either event sets
  // mergedChanged, which makes DrawShadows redraw the still map.
  for (uint32_t id : state.batcher.removed())
    if (auto it = state.merged.find(id); it != state.merged.end()) {
      it->second.Release();
      state.merged.erase(it);
    }
  state.mergedChanged = !state.batcher.removed().empty();
  for (const auto& [id, group] : state.batcher.groups())
    if (group.changed) {
      BuildMerged(group.meshes, lighting_.groundHeight, state.merged[id], mergeVertices_, mergeIndices_);
      state.mergedChanged = true;
      ++stats_.mergedRebuilds;
    }
  if (state.mergedChanged) SortMerged(state);

  // Sorting by material and then mesh puts equal items side by side for the run building below.
  // Items (material 2, mesh 5), (1, 5), (2, 5) become two runs: one instance from index 0 and two
  // from index 1. The address settles ties, so the order is the same for the same list.
  std::sort(moving_.begin(), moving_.end(), [](const RenderItem* a, const RenderItem* b) {
    if (a->material.id() != b->material.id()) return a->material.id() < b->material.id();
    if (a->mesh->id() != b->mesh->id()) return a->mesh->id() < b->mesh->id();
    return a < b;
  });
  instances_.clear();
  opaqueRuns_.clear();
  for (const RenderItem* item : moving_) {
    if (opaqueRuns_.empty() || opaqueRuns_.back().mesh != item->mesh ||
        !(opaqueRuns_.back().material == item->material))
      opaqueRuns_.push_back(
          {Run::Kind::Mesh, item->mesh, item->material, static_cast<uint32_t>(instances_.size())});
    instances_.push_back(Instance(*item));
    ++opaqueRuns_.back().count;
  }
}

// Rebuilds the draw order of the merged batches. DrawOpaque looks up each id with at(), so this
// has to run after any batch is added or removed.
void SceneRenderer::SortMerged(CameraState& state) {
  state.mergedOrder.clear();
  for (const auto& [id, group] : state.batcher.groups()) {
    auto it = state.merged.find(id);
    if (it == state.merged.end() || it->second.indexCount == 0) continue;
    // The highest of its meshes' centres: the floor's tiles sit lowest.
    float height = -1e30f;
    for (const SettledMesh& m : group.meshes)
      height = std::max(height, m.localToWorld.MultiplyPoint3x4(m.mesh->bounds().center).y);
    state.mergedOrder.push_back({height, id});
  }
  // Pairs compare by height first, so a batch reaching 0.9 comes before a floor at 0; equal
  // heights fall back to the id.
  std::sort(state.mergedOrder.begin(), state.mergedOrder.end(), std::greater<>());
}

// Builds the blended runs in list order. An item joins only the last run, never an earlier one,
// because blending depends on the order: meshes A, A, B, A give runs of 2, 1 and 1.
void SceneRenderer::CollectTransparent(const CameraState& state, const ViewBasis& view) {
  transparentRuns_.clear();
  colorVertices_.clear();
  if (lighting_.shadowStrength > 0.0f) {
    // Only merged meshes are in the shadow map, so the moving ones get blobs instead. They go
    // first, so later blended things are drawn over them.
    blobs_.Build(moving_, lighting_, colorVertices_);
    if (!colorVertices_.empty())
      transparentRuns_.push_back(
          {Run::Kind::Color, nullptr, Material(), 0, static_cast<uint32_t>(colorVertices_.size()), true});
  }
  const engine::RenderList& list = state.list;
  for (const RenderItem& item : list.items()) {
    if (item.kind == RenderItemKind::Mesh) {
      if (!item.mesh || item.renderQueue < Material::kTransparentQueue) continue;
      if (transparentRuns_.empty() || transparentRuns_.back().kind != Run::Kind::Mesh ||
          transparentRuns_.back().mesh != item.mesh || !(transparentRuns_.back().material == item.material))
        transparentRuns_.push_back(
            {Run::Kind::Mesh, item.mesh, item.material, static_cast<uint32_t>(instances_.size())});
      instances_.push_back(Instance(item));
      ++transparentRuns_.back().count;
      continue;
    }
    // Particles and trails blend whatever their queue; they come in list order.
    auto first = static_cast<uint32_t>(colorVertices_.size());
    bool billboards = item.kind == RenderItemKind::Billboards;
    if (billboards)
      AppendBillboards(list.billboards().subspan(item.first, item.count), view, colorVertices_);
    else
      AppendStrip(list.stripPoints().subspan(item.first, item.count), view, colorVertices_);
    auto added = static_cast<uint32_t>(colorVertices_.size()) - first;
    // An item that yields no vertices starts no run, so it cannot split its neighbours either.
    if (added == 0) continue;
    bool softDisc = billboards && item.material.mainTexture().empty();
    // Mesh items add no colour vertices, so a colour run's vertices are always contiguous and a
    // first index with a count describes them.
    if (transparentRuns_.empty() || transparentRuns_.back().kind != Run::Kind::Color ||
        !(transparentRuns_.back().material == item.material) || transparentRuns_.back().softDisc != softDisc)
      transparentRuns_.push_back({Run::Kind::Color, nullptr, item.material, first, 0, softDisc});
    transparentRuns_.back().count += added;
  }
}

void SceneRenderer::DrawMeshRun(const Run& run) {
  const GlGeometry& g = meshes_.Get(*run.mesh);
  glBindVertexArray(g.vao);
  // The plain instanced draw call takes no starting instance, so the instance attributes are
  // pointed at the run's first entry before each draw.
  BindInstanceLayout(instanceStream_.id(), run.first);
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(run.count));
  ++stats_.drawCalls;
}

void SceneRenderer::BeginShadowPass(const TextureTarget& target, const Matrix4x4& lightViewProjection) {
  target.Bind();
  // The scissor left from the window's picture would cut off both the clear and the drawing in the
  // map.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Thin and open shapes cast from either side.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths away from the sun, more on steep faces, so that a lit face does not
  // shadow itself. The offset stays enabled until DrawShadows turns it off.
  glPolygonOffset(2.0f, 4.0f);
  depth_.Use();
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, lightViewProjection.m);
}

void SceneRenderer::DrawShadows(CameraState& state, const Camera& camera) {
  // Ensure comes last in the condition, so no map is allocated while shadows are off or nothing is
  // merged.
  shadowsOn_ =
      lighting_.shadowStrength > 0.0f && !state.merged.empty() && state.stillShadow.Ensure(kShadowMapSize);
  if (!shadowsOn_) return;
  Matrix4x4 light = FitShadowProjection(camera, lighting_, kShadowMapSize);
  state.shadowMatrix = ClipToTexture() * light;
  // Most frames the still meshes and the view stay as they were: their map too.
  if (state.stillShadowValid && !state.mergedChanged && state.stillLight == light) return;
  BeginShadowPass(state.stillShadow, light);
  for (const auto& [id, g] : state.merged) {
    if (g.indexCount == 0) continue;
    glBindVertexArray(g.vao);
    // Merged vertices are already in world space, but the depth shader still reads a model matrix.
    SetIdentityModel();
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    ++stats_.shadowDraws;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  state.stillLight = light;
  state.stillShadowValid = true;
  // The mask is computed from the still map, so it is renewed exactly when that map is.
  DrawGroundMask(state);
}

// Looks the ground's shadows up once for the whole map and stores them in a texture. When the sun
// skims the ground or the target fails, groundMaskValid is false and ground faces use the ordinary
// shadow lookup.
void SceneRenderer::DrawGroundMask(CameraState& state) {
  engine::Vector3 plane;
  state.groundMaskValid = GroundDepthPlane(state.shadowMatrix, lighting_.groundHeight, plane) &&
                          state.groundMask.Ensure(kGroundMaskSize);
  if (!state.groundMaskValid) return;
  // The bias the lit shader gives a face turned up toward this sun.
  float facing = std::clamp(lighting_.towardSun.normalized().y, 0.0f, 1.0f);
  // `z` is the plane's constant term, so every depth moves toward the sun alike: by 0.0008 with
  // the sun overhead, by 0.0018 at a facing of 0.5.
  plane.z -= 0.0008f + 0.002f * (1.0f - facing);
  state.groundMask.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  groundMask_.Use();
  glUniform3f(groundDepth_, plane.x, plane.y, plane.z);
  // A quarter of one mask texel, in texture coordinates.
  glUniform1f(groundTexel_, 0.25f / kGroundMaskSize);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, state.stillShadow.texture());
  // The three vertices read no buffer, yet a core profile still wants a vertex array bound to
  // draw.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.shadowDraws;
}

unsigned SceneRenderer::MainTexture(const Material& material, bool softDisc) {
  unsigned texture = 0;
  if (!material.mainTexture().empty()) texture = textures_.ForResource(material.mainTexture());
  // A named texture that cannot be had ends up white, since CollectTransparent sets softDisc only
  // for billboards without a texture name.
  if (!texture) texture = softDisc ? textures_.SoftDisc() : textures_.White();
  return texture;
}

// Picks the lit variant for a material, binds it and returns its texture transform uniform. Both
// the program binding and the per-pass uniforms are skipped when already current.
int SceneRenderer::UseLit(const CameraState& state, const Material& material, bool ground) {
  bool textured = !material.mainTexture().empty() && textures_.ForResource(material.mainTexture()) != 0;
  int flags = (textured ? LitVariant::kTextured : 0) | (shadowsOn_ ? LitVariant::kShadows : 0);
  if (ground && shadowsOn_ && state.groundMaskValid) flags |= LitVariant::kGround;
  if (!BuildLit(flags)) flags = 0;
  LitVariant& v = lit_[flags];
  // boundLit_ is only right while no other program is bound, so code that binds one must set it
  // back to -1.
  if (boundLit_ != flags) {
    v.program.Use();
    boundLit_ = flags;
  }
  // Uniforms stay with their program, so three materials sharing a variant upload the camera and
  // light values once per pass.
  if (v.pass != pass_) {
    v.pass = pass_;
    glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, viewProjection_.m);
    glUniformMatrix4fv(v.shadowMatrix, 1, GL_FALSE, state.shadowMatrix.m);
    glUniform1f(v.shadowStrength, lighting_.shadowStrength);
    engine::Vector3 sun = lighting_.towardSun.normalized();
    glUniform3f(v.lightDirection, sun.x, sun.y, sun.z);
    glUniform3f(v.lightColor, lighting_.sun.r, lighting_.sun.g, lighting_.sun.b);
    glUniform3f(v.sky, lighting_.sky.r, lighting_.sky.g, lighting_.sky.b);
    glUniform3f(v.ground, lighting_.ground.r, lighting_.ground.g, lighting_.ground.b);
  }
  return v.uvTransform;
}

// Writes to the program now in use. UseLit as an argument is evaluated before this body runs, so
// the uniform it returned belongs to the bound program.
void SceneRenderer::BindMaterial(const Material& material, int uvUniform, bool softDisc) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, MainTexture(material, softDisc));
  engine::Vector2 scale = material.GetTextureScale(Material::kMainTex);
  engine::Vector2 offset = material.mainTextureOffset();
  glUniform4f(uvUniform, scale.x, scale.y, offset.x, offset.y);
}

void SceneRenderer::DrawOpaque(const CameraState& state) {
  // A new pass number makes each variant take this camera's values on its next use;
  // DrawTransparent continues the same pass and relies on the textures bound here.
  ++pass_;
  boundLit_ = -1;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, state.stillShadow.texture());
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, state.groundMask.texture());
  // Near to far as well as we cheaply know it: what moves rides on top of the
  // still meshes, and among those the flat floor comes last, so the depth test
  // turns away its hidden pixels before software GL shades them.
  for (const Run& run : opaqueRuns_) {
    BindMaterial(run.material, UseLit(state, run.material), false);
    DrawMeshRun(run);
    ++stats_.instancedDraws;
  }
  // The faces on the ground after all others, through the program that reads their mask.
  const bool groundMask = shadowsOn_ && state.groundMaskValid;
  for (bool ground : {false, true})
    for (const auto& [height, id] : state.mergedOrder) {
      const GlGeometry& g = state.merged.at(id);
      // With 900 indices and groundFirst 600, the first round draws 0 to 600 and the second 600 to
      // 900. Without a mask the split is 900, and the second round draws nothing.
      const int split = groundMask ? g.groundFirst : g.indexCount;
      const int first = ground ? split : 0, end = ground ? g.indexCount : split;
      if (first == end) continue;
      const Material& material = state.batcher.groups().at(id).material;
      BindMaterial(material, UseLit(state, material, ground), false);
      glBindVertexArray(g.vao);
      SetIdentityModel();
      // The offset is in bytes: index 600 starts at 2400.
      glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
      ++stats_.drawCalls;
      ++stats_.mergedBatches;
    }
}

void SceneRenderer::DrawTransparent(const CameraState& state) {
  if (transparentRuns_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the opaque depth but do not write it, so they cannot
  // hide one another.
  glDepthMask(GL_FALSE);
  enum class Bound { None, Lit, Unlit } bound = Bound::None;
  bool adding = false;
  for (const Run& run : transparentRuns_) {
    // The blend function changes only where additive and ordinary runs meet.
    if (run.material.additive() != adding) {
      adding = run.material.additive();
      glBlendFunc(GL_SRC_ALPHA, adding ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    if (run.kind == Run::Kind::Mesh) {
      if (bound != Bound::Lit) {
        // The unlit program may have been bound since the last lit run, so UseLit must bind its
        // own again.
        boundLit_ = -1;
        glEnable(GL_CULL_FACE);
        bound = Bound::Lit;
      }
      BindMaterial(run.material, UseLit(state, run.material), false);
      DrawMeshRun(run);
      continue;
    }
    if (bound != Bound::Unlit) {
      unlit_.Use();
      glUniformMatrix4fv(unlitViewProjection_, 1, GL_FALSE, viewProjection_.m);
      glBindVertexArray(colorVao_);
      // Ribbons and billboards may turn either face to the camera.
      glDisable(GL_CULL_FACE);
      bound = Bound::Unlit;
    }
    BindMaterial(run.material, unlitUvTransform_, run.softDisc);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++stats_.drawCalls;
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The next camera may clear depth before it sets the mask itself, and that clear would do
  // nothing with writes off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace bw::platform
