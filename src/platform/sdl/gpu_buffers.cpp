/*
 * Turns engine meshes into GL vertex and index buffers and describes their layouts to GL. Both
 * mesh paths walk triangles through the same corner-splitting code, so a vertex is repeated only
 * where faces with different normals meet. One path uploads a mesh in its own space and caches it
 * by id for instanced drawing, the other bakes many meshes into world space with ground faces at
 * the end. All of it, destructors that still hold buffers included, needs the GL context current.
 * The layout functions write into whichever vertex array is bound, so that binding has to come
 * first.
 */
#include "platform/sdl/gpu_buffers.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/render/mesh.h"
#include "platform/sdl/gl.h"

namespace bw::platform {

namespace {

// GL takes the byte offset into the bound array buffer through a pointer parameter.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A mesh's triangles as flat-shaded corners: a corner is shared by the faces
// that meet at it with the same normal and copied for each other normal, so
// the vertex count grows only where the look needs it (vertices are shaded on
// one thread in software GL).
class FlatCorners {
 public:
  explicit FlatCorners(size_t sourceCount) : first_(sourceCount, kNone) {}
  FlatCorners() = default;

  // Starts over for a mesh of `sourceCount` vertices, keeping the storage.
  void Reset(size_t sourceCount) {
    first_.assign(sourceCount, kNone);
    copies_.clear();
  }

  // The vertex index of the corner `source` of a face whose normal is `normal`;
  // `make(source, normal)` appends that vertex the first time.
  template <typename Make>
  uint32_t Corner(uint32_t source, const int8_t normal[4], Make&& make) {
    // Follows the chain of copies already made of this source vertex. A cube of 8 shared vertices
    // ends with three copies of each, 24 vertices for its 36 indices.
    uint32_t* link = &first_[source];
    while (*link != kNone) {
      const Copy& c = copies_[*link];
      if (std::memcmp(c.normal, normal, 3) == 0) return c.vertex;
      link = &copies_[*link].next;
    }
    *link = static_cast<uint32_t>(copies_.size());
    // `link` may point into copies_, so it had to be written before the push_back below, which can
    // move the storage. Its value is the index the new copy is about to get. `make` must not call
    // back into this object, or that index would be wrong.
    uint32_t vertex = make(source, normal);
    copies_.push_back({{normal[0], normal[1], normal[2]}, vertex, kNone});
    return vertex;
  }

 private:
  static constexpr uint32_t kNone = 0xffffffffu;
  // `next` is an index into copies_ rather than a pointer, so chains survive the vector growing;
  // kNone ends a chain.
  struct Copy {
    int8_t normal[3];
    uint32_t vertex;
    uint32_t next;
  };
  // For each source vertex, the index in copies_ of its first copy, or kNone while no face has
  // used it.
  std::vector<uint32_t> first_;
  std::vector<Copy> copies_;
};

// Feeds `corner(source, normal)` each corner of the mesh's triangles, in
// order, with the face normal of its triangle in the space `toSpace` maps to.
template <typename ToSpace, typename Corner>
void ForEachFlatCorner(const engine::Mesh& mesh, ToSpace&& toSpace, Corner&& corner) {
  std::span<const engine::Vector3> positions = mesh.vertices();
  std::span<const uint32_t> triangles = mesh.triangles();
  // Written as t + 2 < size so that an empty list or an incomplete last triangle is skipped
  // without unsigned underflow.
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int8_t normal[4];
    // Taking the normal from the mapped corners makes it right under rotation and uneven scale
    // without a separate normal matrix.
    PackNormal(engine::FaceNormal(toSpace(positions[triangles[t]]), toSpace(positions[triangles[t + 1]]),
                                  toSpace(positions[triangles[t + 2]])),
               normal);
    for (size_t k = 0; k < 3; ++k) corner(triangles[t + k], normal);
  }
}

}  // namespace

// Zeroing the names makes a second call do nothing. The struct has no destructor, so its owner has
// to call this.
void GlGeometry::Release() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ebo) glDeleteBuffers(1, &ebo);
  vao = vbo = ebo = 0;
  indexCount = 0;
}

MeshBuffers::~MeshBuffers() {
  for (auto& [id, geometry] : meshes_) geometry.Release();
}

// The returned reference stays valid as more meshes are added, because unordered_map does not move
// its elements.
const GlGeometry& MeshBuffers::Get(const engine::Mesh& mesh) {
  auto [it, inserted] = meshes_.try_emplace(mesh.id());
  GlGeometry& g = it->second;
  if (!inserted) return g;
  // Flat-shaded whatever normals the mesh came with.
  std::span<const engine::Vector3> positions = mesh.vertices();
  std::span<const engine::Vector2> uvs = mesh.uv();
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  indices.reserve(mesh.triangles().size());
  FlatCorners corners(positions.size());
  auto make = [&](uint32_t source, const int8_t normal[4]) {
    engine::Vector3 p = positions[source];
    engine::Vector2 uv = source < uvs.size() ? uvs[source] : engine::Vector2{};
    vertices.push_back({{p.x, p.y, p.z}, {uv.x, uv.y}, {normal[0], normal[1], normal[2], normal[3]}});
    return static_cast<uint32_t>(vertices.size() - 1);
  };
  ForEachFlatCorner(
      mesh, [](engine::Vector3 p) { return p; },
      [&](uint32_t source, const int8_t normal[4]) {
        indices.push_back(corners.Corner(source, normal, make));
      });
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 3, GL_BYTE, GL_TRUE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
  // Attributes 2-6 advance once per instance, not per vertex. They get no pointer here:
  // BindInstanceLayout has to supply it before the mesh is drawn.
  for (GLuint a = 2; a <= 6; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glGenBuffers(1, &g.ebo);
  // The index buffer binding is stored in the vertex array, so this must happen while g.vao is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<int>(indices.size());
  glBindVertexArray(0);
  return g;
}

StreamBuffer::~StreamBuffer() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

// Created on first use, so a StreamBuffer can be constructed before there is a context.
unsigned StreamBuffer::id() {
  if (!buffer_) glGenBuffers(1, &buffer_);
  return buffer_;
}

unsigned StreamBuffer::Upload(std::span<const uint8_t> bytes) {
  // Bound before the comparison, so the caller gets a bound buffer even when the upload is
  // skipped.
  glBindBuffer(GL_ARRAY_BUFFER, id());
  // memcmp must not see the null data of empty spans.
  if (bytes.size() == last_.size() &&
      (bytes.empty() || std::memcmp(bytes.data(), last_.data(), bytes.size()) == 0))
    return buffer_;
  // Grows with half as much to spare: 1000 bytes reserve 1500, and a later 1400 fits without
  // reallocating. A smaller upload leaves old bytes behind it, so draws must use their own count.
  if (bytes.size() > capacity_) {
    capacity_ = bytes.size() + bytes.size() / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (!bytes.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
  last_.assign(bytes.begin(), bytes.end());
  return buffer_;
}

namespace {

// Up-facing and within a marking's thickness of the ground.
bool OnGround(const LitVertex& v, float groundHeight) {
  constexpr float kThickness = 0.05f;
  // 127 is the largest int8_t, so a face tilted enough to pack as 126 does not count. With the
  // ground at 0, a height of 0.04 passes and 0.06 does not.
  return v.normal[1] == 127 && std::fabs(v.position[1] - groundHeight) <= kThickness;
}

// Moves the triangles whose three corners lie on the ground to the end, in
// order; returns the index of the first of them.
int GroundLast(const std::vector<LitVertex>& vertices, float groundHeight, std::vector<uint32_t>& indices) {
  static thread_local std::vector<uint32_t> ground;
  ground.clear();
  // Compacts in place: `kept` never passes the index being read, so nothing unread is overwritten.
  // With triangles A, G, B, H where G and H are on the ground, the result is A, B, G, H and the
  // return value 6.
  size_t kept = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    bool onGround = true;
    for (size_t k = 0; k < 3; ++k) onGround = onGround && OnGround(vertices[indices[i + k]], groundHeight);
    for (size_t k = 0; k < 3; ++k) {
      if (onGround)
        ground.push_back(indices[i + k]);
      else
        indices[kept++] = indices[i + k];
    }
  }
  indices.resize(kept);
  indices.insert(indices.end(), ground.begin(), ground.end());
  return static_cast<int>(kept);
}

}  // namespace

void BuildMerged(std::span<const SettledMesh> meshes, float groundHeight, GlGeometry& g,
                 std::vector<LitVertex>& vertices, std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  for (const SettledMesh& m : meshes) {
    uint8_t color[4];
    PackColor(m.color, color);
    std::span<const engine::Vector3> positions = m.mesh->vertices();
    std::span<const engine::Vector2> uvs = m.mesh->uv();
    auto toWorld = [&](engine::Vector3 p) { return m.localToWorld.MultiplyPoint3x4(p); };
    // Merged batches are rebuilt whenever their set of meshes changes: reuse the storage.
    static thread_local FlatCorners corners;
    // Source indices start at 0 again in each mesh, so stale chains would join corners of
    // different meshes. `vertices` is not reset: after a mesh that made 24 vertices the next
    // starts at 24, and indices need no base added.
    corners.Reset(positions.size());
    auto make = [&](uint32_t source, const int8_t normal[4]) {
      engine::Vector3 p = toWorld(positions[source]);
      engine::Vector2 uv = source < uvs.size() ? uvs[source] : engine::Vector2{};
      vertices.push_back({{p.x, p.y, p.z},
                          {uv.x, uv.y},
                          {color[0], color[1], color[2], color[3]},
                          {normal[0], normal[1], normal[2], normal[3]}});
      return static_cast<uint32_t>(vertices.size() - 1);
    };
    ForEachFlatCorner(*m.mesh, toWorld, [&](uint32_t source, const int8_t normal[4]) {
      indices.push_back(corners.Corner(source, normal, make));
    });
  }
  // Has to precede the index upload, since it reorders `indices`.
  g.groundFirst = GroundLast(vertices, groundHeight, indices);
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    BindLitVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  } else {
    // The vertex array already holds the attribute layout and the index buffer; only the array
    // buffer binding is not part of it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LitVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<int>(indices.size());
  glBindVertexArray(0);
}

void BindColorVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        Offset(offsetof(ColorVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), Offset(offsetof(ColorVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ColorVertex),
                        Offset(offsetof(ColorVertex, color)));
}

void BindLitVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), Offset(offsetof(LitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(LitVertex), Offset(offsetof(LitVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LitVertex),
                        Offset(offsetof(LitVertex, color)));
  // Location 7 matches MeshBuffers::Get. Locations 3-6 stay disabled, which lets SetIdentityModel
  // supply them.
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 3, GL_BYTE, GL_TRUE, sizeof(LitVertex), Offset(offsetof(LitVertex, normal)));
}

// The starting instance is folded into the pointers, so a draw's instance 0 reads element `first`.
// The matrix fills four locations of 16 bytes each: location 5 reads 32 bytes into `model`. The
// mesh's vertex array must be bound.
void BindInstanceLayout(unsigned buffer, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  size_t base = first * sizeof(MeshInstance);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshInstance),
                        Offset(base + offsetof(MeshInstance, color)));
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
}

// These constants apply only where the attribute arrays are disabled, as in merged geometry. They
// belong to the context, not to the vertex array.
void SetIdentityModel() {
  glVertexAttrib4f(3, 1, 0, 0, 0);
  glVertexAttrib4f(4, 0, 1, 0, 0);
  glVertexAttrib4f(5, 0, 0, 1, 0);
  glVertexAttrib4f(6, 0, 0, 0, 1);
}

}  // namespace bw::platform
