// Triangle mesh data the backend uploads once and draws many times. Faces are
// wound clockwise seen from the front, so a face normal is
// Cross(v1 - v0, v2 - v0) in our left-handed space. Meshes are immutable once
// created; renderers share them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/bounds.h"

namespace bw::engine {

struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // one per vertex, or empty for flat normals
  std::vector<Vector2> uv;       // one per vertex, or empty
  std::vector<uint32_t> triangles;
};

class Mesh {
 public:
  // Drops (with a warning) triangles whose indices are out of range and a
  // trailing partial triangle. Without normals every triangle gets its own
  // corners and its face normal; missing texture coordinates are zero.
  static std::shared_ptr<const Mesh> Create(std::string name, MeshData data);
  // Wavefront OBJ file "<path>.obj"; null when missing or without a face.
  static std::shared_ptr<const Mesh> LoadResource(std::string_view path);

  const std::string& name() const { return name_; }
  // Unique for the life of the process: the backend keys its buffers by it.
  uint32_t id() const { return id_; }
  std::span<const Vector3> vertices() const { return data_.vertices; }
  std::span<const Vector3> normals() const { return data_.normals; }
  std::span<const Vector2> uv() const { return data_.uv; }
  std::span<const uint32_t> triangles() const { return data_.triangles; }
  int vertexCount() const { return static_cast<int>(data_.vertices.size()); }
  int triangleCount() const { return static_cast<int>(data_.triangles.size() / 3); }
  const Bounds& bounds() const { return bounds_; }

 private:
  Mesh(std::string name, MeshData data);

  std::string name_;
  uint32_t id_;
  MeshData data_;
  Bounds bounds_;
};

// Face normal of a clockwise triangle (zero for a degenerate one).
inline Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
  return Vector3::Cross(b - a, c - a).normalized();
}

}  // namespace bw::engine
