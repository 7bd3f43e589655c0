// Draws the engine's UI draw list: every quad as two textured triangles,
// straight alpha, consecutive quads of one batch that share a texture and a
// mask in one draw (sprites share pages, and plain colours join them). World
// batches go out with each scene camera that sees their layer (depth-tested,
// after its transparent objects); screen batches last, over everything,
// through the camera that shows the UI layer. A mask becomes a scissor box
// around its projected rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "platform/sdl/gpu_buffers.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/vertex_formats.h"

namespace bw::engine {
class Camera;
class UiDrawList;
}  // namespace bw::engine

namespace bw::platform {

class GlProgram;
class TextureCache;

class UiPass {
 public:
  UiPass() = default;
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  // Turns this frame's list into vertices and runs, and uploads them.
  void Prepare(const engine::UiDrawList& list, TextureCache& textures);
  // The world batches on the layers in cullingMask. Returns the draws made.
  int DrawWorld(uint32_t cullingMask, const engine::Matrix4x4& viewProjection, const GlProgram& program,
                int viewProjectionUniform, int uvUniform, const Letterbox& box);
  // The screen batches, each through the highest camera that sees its layer.
  int DrawScreen(const std::vector<const engine::Camera*>& cameras, const GlProgram& program,
                 int viewProjectionUniform, int uvUniform, const Letterbox& box);

 private:
  struct Run {
    uint32_t batch = 0;
    uint32_t first = 0, count = 0;  // vertices
    unsigned texture = 0;
    int32_t clip = -1;
    bool onPage = false;  // a shared sprite page, whose white block plain quads sample
  };
  struct BatchInfo {
    bool world = false;
    int layer = 0;
    uint32_t firstRun = 0, runCount = 0;
  };

  int DrawRuns(const BatchInfo& batch, const engine::Matrix4x4& viewProjection, const Letterbox& box);
  void Bind(const GlProgram& program, int viewProjectionUniform, int uvUniform,
            const engine::Matrix4x4& viewProjection);

  const engine::UiDrawList* list_ = nullptr;
  std::vector<ColorVertex> vertices_;
  std::vector<Run> runs_;
  std::vector<BatchInfo> batches_;
  StreamBuffer stream_;
  unsigned vao_ = 0;
};

}  // namespace bw::platform
