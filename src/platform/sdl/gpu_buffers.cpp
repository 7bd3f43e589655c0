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
  std::vector<MeshVertex> vertices(mesh.vertices().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    engine::Vector3 p = mesh.vertices()[i];
    engine::Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : engine::Vector2{};
    vertices[i] = {{p.x, p.y, p.z}, {uv.x, uv.y}};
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
  for (GLuint a = 2; a <= 6; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glGenBuffers(1, &g.ebo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(uint32_t)),
               mesh.triangles().data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<int>(mesh.triangles().size());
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

void BuildMerged(std::span<const SettledMesh> meshes, GlGeometry& g, std::vector<ColorVertex>& vertices,
                 std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  for (const SettledMesh& m : meshes) {
    auto base = static_cast<uint32_t>(vertices.size());
    uint8_t color[4];
    PackColor(m.color, color);
    std::span<const engine::Vector3> positions = m.mesh->vertices();
    std::span<const engine::Vector2> uvs = m.mesh->uv();
    for (size_t i = 0; i < positions.size(); ++i)
      vertices.push_back(MakeVertex(m.localToWorld.MultiplyPoint3x4(positions[i]),
                                    i < uvs.size() ? uvs[i] : engine::Vector2{}, color));
    for (uint32_t index : m.mesh->triangles()) indices.push_back(base + index);
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    BindColorVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  } else {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
               vertices.data(), GL_STATIC_DRAW);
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
