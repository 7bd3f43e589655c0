// What the backend draws in one frame for one camera: meshes with their world
// matrices, camera-facing particle billboards and trail strips, in draw order
// (render queue; opaque queues grouped by material, transparent ones back to
// front). Rebuilt every frame into the same buffers, so a steady scene
// allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"

namespace bw::engine {

class Mesh;
class Renderer;
class Scene;

// A particle: a square of side `size` facing the camera, centred on a world point.
struct Billboard {
  Vector3 position;
  float size = 1.0f;
  Color color;
};

// One point of a trail: the backend joins consecutive points into a ribbon
// facing the camera.
struct StripPoint {
  Vector3 position;
  float width = 1.0f;
  Color color;
};

enum class RenderItemKind : uint8_t { Mesh, Billboards, Strip };

struct RenderItem {
  RenderItemKind kind = RenderItemKind::Mesh;
  const Renderer* renderer = nullptr;
  Material material;
  const Mesh* mesh = nullptr;  // Mesh items
  Matrix4x4 localToWorld;      // Mesh items
  Color color;                 // Mesh items: the colour to draw (renderer override or material)
  uint32_t first = 0;          // Billboards and Strip items: range in billboards() / stripPoints()
  uint32_t count = 0;
  int renderQueue = Material::kGeometryQueue;
  int layer = 0;
  float depth = 0.0f;  // distance along the view direction
  uint32_t sequence = 0;
};

struct RenderView {
  Vector3 position;
  Vector3 forward = Vector3::forward();
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on layer n
};

class RenderList {
 public:
  // Collects the active renderers of the scene whose layer the view shows.
  void Build(const Scene& scene, const RenderView& view = {});
  void Clear();

  std::span<const RenderItem> items() const { return items_; }
  std::span<const Billboard> billboards() const { return billboards_; }
  std::span<const StripPoint> stripPoints() const { return stripPoints_; }

  // For Renderer::Submit, during Build: each adds to the submitting renderer's
  // items. Billboards (and strip points) of one Submit form one item.
  void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, Color color);
  void AddBillboard(const Billboard& billboard);
  void AddStripPoint(const StripPoint& point);

 private:
  RenderItem& BeginItem(RenderItemKind kind, Vector3 worldPosition);
  RenderItem& Batch(RenderItemKind kind, uint32_t first);

  std::vector<RenderItem> items_;
  std::vector<Billboard> billboards_;
  std::vector<StripPoint> stripPoints_;
  RenderView view_;
  const Renderer* current_ = nullptr;
  int openBatch_ = -1;
};

}  // namespace bw::engine
