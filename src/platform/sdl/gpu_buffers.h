// GL buffers the renderer keeps: each engine mesh uploaded once, merged
// batches of settled meshes, and streams refilled every frame that skip the
// upload when nothing changed.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/sdl/static_batcher.h"
#include "platform/sdl/vertex_formats.h"

namespace bw::engine {
class Mesh;
}

namespace bw::platform {

// An indexed vertex array: vao, vertex buffer, index buffer.
struct GlGeometry {
  unsigned vao = 0, vbo = 0, ebo = 0;
  int indexCount = 0;
  // Merged geometry: the faces lying up on the ground come last, from this index.
  int groundFirst = 0;

  void Release();
};

// Engine meshes by id. Meshes never change once made, so each is uploaded once.
class MeshBuffers {
 public:
  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();

  const GlGeometry& Get(const engine::Mesh& mesh);

 private:
  std::unordered_map<uint32_t, GlGeometry> meshes_;
};

// A vertex buffer whose whole content is replaced each frame.
class StreamBuffer {
 public:
  StreamBuffer() = default;
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  unsigned id();
  // Uploads the bytes unless they equal the last upload. Returns the buffer, bound.
  unsigned Upload(std::span<const uint8_t> bytes);

 private:
  unsigned buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<uint8_t> last_;
};

// Builds the merged geometry of one material's settled meshes, the faces that
// lie up on the ground at `groundHeight` last.
void BuildMerged(std::span<const SettledMesh> meshes, float groundHeight, GlGeometry& geometry,
                 std::vector<LitVertex>& vertices, std::vector<uint32_t>& indices);

// Points attributes 0-2 at ColorVertex data in the bound array buffer.
void BindColorVertexLayout();
// Points attributes 0-2 and 7 at LitVertex data in the bound array buffer.
void BindLitVertexLayout();
// Points attributes 2-6 at MeshInstance data in `buffer`, starting at instance `first`.
void BindInstanceLayout(unsigned buffer, size_t first);
// Attributes 3-6 as the identity matrix, for merged geometry already in world space.
void SetIdentityModel();

}  // namespace bw::platform
