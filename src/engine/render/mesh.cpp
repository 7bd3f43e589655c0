/*
 * Brings raw mesh data into a consistent state before freezing it in a Mesh. Create drops unusable
 * triangles first, then builds flat normals if the given ones don't match the vertices, then fills
 * in texture coordinates, and only then constructs. After that, normals and coordinates match the
 * vertices one to one and every index is in range.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

uint32_t NextMeshId() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

// Compacts the index list in place: kept trails i and marks where the next good triangle goes.
// With 8 indices, whole is 6 and the 2 left over count as one dropped triangle. Vertices are not
// removed, even when no triangle uses them any more.
void DropBadTriangles(const std::string& name, MeshData& data) {
  std::size_t whole = data.triangles.size() / 3 * 3;
  std::size_t dropped = data.triangles.size() != whole ? 1 : 0;
  data.triangles.resize(whole);
  const auto count = static_cast<uint32_t>(data.vertices.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < whole; i += 3) {
    const uint32_t* t = &data.triangles[i];
    if (t[0] >= count || t[1] >= count || t[2] >= count) {
      ++dropped;
      continue;
    }
    std::copy(t, t + 3, data.triangles.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += 3;
  }
  data.triangles.resize(kept);
  if (dropped > 0)
    Debug::LogWarning("Mesh " + name + ": dropped " + std::to_string(dropped) + " bad triangle(s)");
}

// Every triangle gets its own three corners carrying its face normal.
void MakeFlat(MeshData& data) {
  MeshData flat;
  flat.vertices.reserve(data.triangles.size());
  flat.normals.reserve(data.triangles.size());
  flat.uv.reserve(data.triangles.size());
  flat.triangles.reserve(data.triangles.size());
  // Coordinates that don't match the vertices one to one can't be looked up by index, so all of
  // them are replaced by zero.
  bool hasUv = data.uv.size() == data.vertices.size();
  for (std::size_t i = 0; i + 2 < data.triangles.size(); i += 3) {
    const uint32_t* t = &data.triangles[i];
    Vector3 n = FaceNormal(data.vertices[t[0]], data.vertices[t[1]], data.vertices[t[2]]);
    for (int k = 0; k < 3; ++k) {
      flat.triangles.push_back(static_cast<uint32_t>(flat.vertices.size()));
      flat.vertices.push_back(data.vertices[t[k]]);
      flat.normals.push_back(n);
      flat.uv.push_back(hasUv ? data.uv[t[k]] : Vector2{});
    }
  }
  data = std::move(flat);
}

}  // namespace

Mesh::Mesh(std::string name, MeshData data)
    : name_(std::move(name)), id_(NextMeshId()), data_(std::move(data)) {
  // Without vertices there is no first corner to start from, so the bounds stay at their default.
  if (data_.vertices.empty()) return;
  Vector3 lo = data_.vertices.front(), hi = lo;
  for (Vector3 v : data_.vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, MeshData data) {
  // Must run before MakeFlat, which looks up vertices by index without checking the range.
  DropBadTriangles(name, data);
  if (data.normals.size() != data.vertices.size()) {
    if (!data.normals.empty())
      Debug::LogWarning("Mesh " + name + ": normal count differs, using flat normals");
    // Discards any normals supplied and changes the vertex count: two triangles sharing 4 vertices
    // come out with 6.
    MakeFlat(data);
  }
  if (data.uv.size() != data.vertices.size()) data.uv.assign(data.vertices.size(), Vector2{});
  return std::shared_ptr<const Mesh>(new Mesh(std::move(name), std::move(data)));
}

}  // namespace bw::engine
