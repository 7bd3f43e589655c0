#include "platform/sdl/gpu_buffers.h"

#include <cstddef>
#include <cstring>

#include "engine/render/mesh.h"
#include "platform/sdl/gl.h"

namespace bw::platform {

namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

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

const GlGeometry& MeshBuffers::Get(const engine::Mesh& mesh) {
  auto [it, inserted] = meshes_.try_emplace(mesh.id());
  GlGeometry& g = it->second;
  if (!inserted) return g;
  // Every triangle gets corners of its own with its face normal: the look is
  // flat-shaded whatever normals the mesh came with.
  std::span<const engine::Vector3> positions = mesh.vertices();
  std::span<const engine::Vector2> uvs = mesh.uv();
  std::span<const uint32_t> triangles = mesh.triangles();
  std::vector<MeshVertex> vertices(triangles.size());
  std::vector<uint32_t> indices(triangles.size());
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    engine::Vector3 corner[3] = {positions[triangles[t]], positions[triangles[t + 1]],
                                 positions[triangles[t + 2]]};
    int8_t normal[4];
    PackNormal(engine::FaceNormal(corner[0], corner[1], corner[2]), normal);
    for (size_t k = 0; k < 3; ++k) {
      uint32_t source = triangles[t + k];
      engine::Vector2 uv = source < uvs.size() ? uvs[source] : engine::Vector2{};
      vertices[t + k] = {{corner[k].x, corner[k].y, corner[k].z},
                         {uv.x, uv.y},
                         {normal[0], normal[1], normal[2], normal[3]}};
      indices[t + k] = static_cast<uint32_t>(t + k);
    }
  }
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
  for (GLuint a = 2; a <= 6; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glGenBuffers(1, &g.ebo);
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

unsigned StreamBuffer::id() {
  if (!buffer_) glGenBuffers(1, &buffer_);
  return buffer_;
}

unsigned StreamBuffer::Upload(std::span<const uint8_t> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, id());
  // memcmp must not see the null data of empty spans.
  if (bytes.size() == last_.size() &&
      (bytes.empty() || std::memcmp(bytes.data(), last_.data(), bytes.size()) == 0))
    return buffer_;
  if (bytes.size() > capacity_) {
    capacity_ = bytes.size() + bytes.size() / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (!bytes.empty())
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
  last_.assign(bytes.begin(), bytes.end());
  return buffer_;
}

void BuildMerged(std::span<const SettledMesh> meshes, GlGeometry& g, std::vector<LitVertex>& vertices,
                 std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  for (const SettledMesh& m : meshes) {
    uint8_t color[4];
    PackColor(m.color, color);
    std::span<const engine::Vector3> positions = m.mesh->vertices();
    std::span<const engine::Vector2> uvs = m.mesh->uv();
    std::span<const uint32_t> triangles = m.mesh->triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      engine::Vector3 corner[3];
      for (size_t k = 0; k < 3; ++k) corner[k] = m.localToWorld.MultiplyPoint3x4(positions[triangles[t + k]]);
      int8_t normal[4];
      PackNormal(engine::FaceNormal(corner[0], corner[1], corner[2]), normal);
      for (size_t k = 0; k < 3; ++k) {
        uint32_t source = triangles[t + k];
        engine::Vector2 uv = source < uvs.size() ? uvs[source] : engine::Vector2{};
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back({{corner[k].x, corner[k].y, corner[k].z},
                            {uv.x, uv.y},
                            {color[0], color[1], color[2], color[3]},
                            {normal[0], normal[1], normal[2], normal[3]}});
      }
    }
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    BindLitVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  } else {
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
  glEnableVertexAttribArray(7);
  glVertexAttribPointer(7, 3, GL_BYTE, GL_TRUE, sizeof(LitVertex), Offset(offsetof(LitVertex, normal)));
}

void BindInstanceLayout(unsigned buffer, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  size_t base = first * sizeof(MeshInstance);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshInstance),
                        Offset(base + offsetof(MeshInstance, color)));
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
}

void SetIdentityModel() {
  glVertexAttrib4f(3, 1, 0, 0, 0);
  glVertexAttrib4f(4, 0, 1, 0, 0);
  glVertexAttrib4f(5, 0, 0, 1, 0);
  glVertexAttrib4f(6, 0, 0, 0, 1);
}

}  // namespace bw::platform
