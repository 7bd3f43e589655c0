/*
 * Turns the frame's UI quads into one vertex stream, cut into runs that take one draw call each,
 * and draws them by batch. Prepare must come first in a frame: it fills vertices_, runs_ and
 * batches_, which DrawWorld and DrawScreen then walk in list order. Both set their state through
 * Bind and leave masks and draw calls to DrawRuns. DrawRuns reads the masks through list_, so the
 * list given to Prepare must stay alive and unchanged until drawing is done.
 */
#include "platform/sdl/ui_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/camera/ui_camera.h"
#include "engine/resources/sprite.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/gl.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/texture_cache.h"

namespace bw::platform {

using engine::Matrix4x4;

namespace {

Matrix4x4 ToMatrix(const engine::Camera::Matrix& a) {
  Matrix4x4 m;
  std::copy(a.begin(), a.end(), m.m);
  return m;
}

// Where a screen canvas without a camera sits: centred on the origin, facing
// +z, as tall as the UI camera shows.
Matrix4x4 DefaultScreenView() {
  // Size is half the visible height: a Size of 5 at an aspect of 1.6 shows -8..8 across and -5..5
  // up.
  float h = engine::UICamera::Size, w = h * engine::Screen::aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, -100.0f, 100.0f);
}

bool Sees(uint32_t cullingMask, int layer) {
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
  // more is undefined.
  return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u);
}

}  // namespace

UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPass::Prepare(const engine::UiDrawList& list, TextureCache& textures) {
  list_ = &list;
  vertices_.clear();
  runs_.clear();
  batches_.clear();
  std::span<const engine::UiQuad> quads = list.quads();
  std::span<const engine::UiBatch> batches = list.batches();
  const unsigned white = textures.White();
  for (uint32_t b = 0; b < batches.size(); ++b) {
    const engine::UiBatch& batch = batches[b];
    // The batch's runs start at the current end of runs_. While runCount is 0, runs_.back()
    // belongs to an earlier batch or does not exist, so the tests below check runCount before
    // using it.
    BatchInfo info{batch.space == engine::UiSpace::World, batch.layer, static_cast<uint32_t>(runs_.size()),
                   0};
    for (const engine::UiQuad& q : quads.subspan(batch.firstQuad, batch.quadCount)) {
      uint8_t color[4];
      PackColor(q.color, color);
      // Tested after packing, so an alpha that rounds to 0 is dropped as well and cannot split a
      // run.
      if (color[3] == 0) continue;
      std::array<engine::Vector2, 4> uvs = q.uvs;
      unsigned texture = 0;
      bool onPage = false;
      if (q.texture.sprite) {
        SpriteTexture sprite = textures.ForSprite(*q.texture.sprite);
        texture = sprite.id;
        onPage = sprite.shared;
        for (engine::Vector2& uv : uvs) uv = {sprite.U(uv.x), sprite.V(uv.y)};
      } else if (q.texture.atlas) {
        texture = textures.ForAtlas(*q.texture.atlas);
      } else {
        // A plain colour samples the white block of the page being drawn, so
        // it shares the sprites' draw; otherwise the white texture.
        bool pageRun = info.runCount > 0 && runs_.back().onPage && runs_.back().clip == q.clip;
        texture = pageRun ? runs_.back().texture : white;
        onPage = pageRun;
        // All corners sample the middle of the block, 2/512 on a page. On the 1x1 white texture
        // the same UV is white too, so the run can change texture later without touching its
        // vertices.
        uvs.fill({SpritePages::kWhiteUv, SpritePages::kWhiteUv});
      }
      // A sprite whose image cannot be read draws nothing (the cache logged it once).
      if (!texture) continue;
      auto first = static_cast<uint32_t>(vertices_.size());
      // Two triangles share the diagonal from corner 0 to 2. There is no index buffer, so each
      // quad adds six vertices.
      for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(MakeVertex(q.corners[k], uvs[k], color));
      // A run of plain colours before a page's sprite moves onto that page's white block.
      if (onPage && info.runCount > 0 && runs_.back().texture == white && runs_.back().clip == q.clip) {
        // The test below then sees equal textures and appends the sprite. Two plain quads, a page
        // sprite and another plain quad under one mask end as a single run of 24 vertices.
        runs_.back().texture = texture;
        runs_.back().onPage = true;
      }
      // Just the last run is a candidate: joining an earlier one would change the order in which
      // blended quads cover each other.
      if (info.runCount > 0 && runs_.back().texture == texture && runs_.back().clip == q.clip) {
        runs_.back().count += 6;
      } else {
        runs_.push_back({b, first, 6, texture, q.clip, onPage});
        ++info.runCount;
      }
    }
    batches_.push_back(info);
  }
  // Made here rather than in the constructor, as it needs a GL context. The vertex array remembers
  // the buffer bound while the layout is set, so stream_ must keep the same id afterwards.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.id());
    BindColorVertexLayout();
    glBindVertexArray(0);
  }
  stream_.Upload(
      {reinterpret_cast<const uint8_t*>(vertices_.data()), vertices_.size() * sizeof(ColorVertex)});
}

void UiPass::Bind(const GlProgram& program, int viewProjectionUniform, int uvUniform,
                  const Matrix4x4& viewProjection) {
  program.Use();
  glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, viewProjection.m);
  glUniform4f(uvUniform, 1, 1, 0, 0);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Quads are tested against the depth already there but do not write it, so a transparent part of
  // one cannot hide another drawn later.
  glDepthMask(GL_FALSE);
  // Quads turned or mirrored away from the camera still show.
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
}

int UiPass::DrawRuns(const BatchInfo& batch, const Matrix4x4& viewProjection, const Letterbox& box) {
  int draws = 0;
  std::span<const engine::UiClip> clips = list_->clips();
  for (const Run& run : std::span<const Run>(runs_).subspan(batch.firstRun, batch.runCount)) {
    if (run.clip >= 0 && static_cast<size_t>(run.clip) < clips.size()) {
      // The mask's corners on the picture, as a box of whole pixels.
      float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
      for (engine::Vector3 corner : clips[static_cast<size_t>(run.clip)].worldCorners()) {
        engine::Vector3 ndc = viewProjection.MultiplyPoint(corner);
        // Maps -1..1 onto the letterbox: with box.x = 0 and a width of 800, ndc.x = 0.5 lands on
        // pixel 600.
        float px = static_cast<float>(box.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(box.width);
        float py = static_cast<float>(box.y) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(box.height);
        lo[0] = std::min(lo[0], px);
        lo[1] = std::min(lo[1], py);
        hi[0] = std::max(hi[0], px);
        hi[1] = std::max(hi[1], py);
      }
      // Rounding goes outwards so partly covered edge pixels stay, as 10.3..20.2 becomes 10..21,
      // and the result is then cut to the letterbox.
      int x0 = std::max(box.x, static_cast<int>(std::floor(lo[0])));
      int y0 = std::max(box.y, static_cast<int>(std::floor(lo[1])));
      int x1 = std::min(box.x + box.width, static_cast<int>(std::ceil(hi[0])));
      int y1 = std::min(box.y + box.height, static_cast<int>(std::ceil(hi[1])));
      // The mask is off the picture or has no area; a negative width or height would also be a GL
      // error.
      if (x1 <= x0 || y1 <= y0) continue;
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      glScissor(box.x, box.y, box.width, box.height);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++draws;
  }
  // Puts the full box back so the last mask does not cut what follows. glClear obeys the scissor
  // box too, including the depth clear in DrawScreen.
  glScissor(box.x, box.y, box.width, box.height);
  return draws;
}

int UiPass::DrawWorld(uint32_t cullingMask, const Matrix4x4& viewProjection, const GlProgram& program,
                      int viewProjectionUniform, int uvUniform, const Letterbox& box) {
  int draws = 0;
  bool bound = false;
  for (const BatchInfo& batch : batches_) {
    if (!batch.world || batch.runCount == 0 || !Sees(cullingMask, batch.layer)) continue;
    // State is set at the first visible batch, so a camera that sees none changes nothing. One
    // Bind is enough, as the batches share this camera's matrix.
    if (!bound) {
      Bind(program, viewProjectionUniform, uvUniform, viewProjection);
      glEnable(GL_DEPTH_TEST);
      bound = true;
    }
    draws += DrawRuns(batch, viewProjection, box);
  }
  return draws;
}

int UiPass::DrawScreen(const std::vector<const engine::Camera*>& cameras, const GlProgram& program,
                       int viewProjectionUniform, int uvUniform, const Letterbox& box) {
  int draws = 0;
  bool clearedDepth = false;
  for (const BatchInfo& batch : batches_) {
    if (batch.world || batch.runCount == 0) continue;
    // Cameras come by depth: the last that sees the layer is the UI camera.
    const engine::Camera* camera = nullptr;
    // There is no break, so a later camera replaces an earlier match. With no match the pointer
    // stays null and the default view is used.
    for (const engine::Camera* c : cameras)
      if (Sees(c->cullingMask(), batch.layer)) camera = c;
    Matrix4x4 viewProjection =
        camera ? ToMatrix(camera->projectionMatrix()) * ToMatrix(camera->worldToCameraMatrix())
               : DefaultScreenView();
    Bind(program, viewProjectionUniform, uvUniform, viewProjection);
    if (!clearedDepth) {
      // Over everything: a cleared depth buffer rather than no depth test keeps
      // the state of every other blended draw, which software GL compiles per state.
      glDepthMask(GL_TRUE);
      // glClear obeys the depth mask, which Bind turned off, so writing is enabled just around it.
      // Once per call is enough, since the UI quads write no depth.
      glClear(GL_DEPTH_BUFFER_BIT);
      glDepthMask(GL_FALSE);
      clearedDepth = true;
    }
    glEnable(GL_DEPTH_TEST);
    draws += DrawRuns(batch, viewProjection, box);
  }
  // Runs even when no screen batch was drawn, so the blend and depth-mask state left by an earlier
  // DrawWorld is undone here as well.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace bw::platform
