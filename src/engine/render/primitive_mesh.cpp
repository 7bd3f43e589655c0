/*
 * Generates the built-in shapes and hands each out as one shared mesh. PrimitiveMesh calls Build
 * when a slot is empty, and Build passes the MeshData of the matching shape function to
 * Mesh::Create. The shape functions only compute corners and uvs; AddPolygon turns them into
 * vertices, normals and triangle indices, with an outward direction deciding which side is the
 * front.
 */
#include "engine/render/primitive_mesh.h"

#include <cctype>
#include <cmath>
#include <initializer_list>

namespace bw::engine {

namespace {

constexpr int kSides = 12;  // around cylinders, cones and the sphere
constexpr int kRings = 8;   // sphere bands from pole to pole

struct Corner {
  Vector3 position;
  Vector2 uv;
};

// Adds a flat convex polygon whose front faces `outward`; the corners may come
// in either turning order.
void AddPolygon(MeshData& data, std::initializer_list<Corner> corners, Vector3 outward) {
  const Corner* c = corners.begin();
  auto n = static_cast<uint32_t>(corners.size());
  // The first three corners alone give the normal, so they must not lie on one line; the others
  // are taken to be in the same plane.
  Vector3 normal = FaceNormal(c[0].position, c[1].position, c[2].position);
  // Only the sign of the dot product counts, so outward may be a rough direction of any length
  // above zero.
  bool flip = Vector3::Dot(normal, outward) < 0.0f;
  if (flip) normal = -normal;
  // Read before the pushes below: indices count from the start of the whole mesh, which may
  // already hold other polygons.
  auto first = static_cast<uint32_t>(data.vertices.size());
  for (uint32_t i = 0; i < n; ++i) {
    // A flip reverses the order as well as the normal, so winding and shading agree: four corners
    // are read as 3, 2, 1, 0, each with its own uv.
    const Corner& k = c[flip ? n - 1 - i : i];
    data.vertices.push_back(k.position);
    data.normals.push_back(normal);
    data.uv.push_back(k.uv);
  }
  // Fans out from the first corner: four corners give triangles 0-1-2 and 0-2-3, three give one.
  // This relies on the polygon being convex.
  for (uint32_t i = 1; i + 1 < n; ++i) {
    data.triangles.push_back(first);
    data.triangles.push_back(first + i);
    data.triangles.push_back(first + i + 1);
  }
}

// A cap of the round shapes: one triangle per side around the centre, so that a
// polygon fan never needs more than three corners per call.
void AddDisc(MeshData& data, float y, Vector3 outward) {
  for (int i = 0; i < kSides; ++i) {
    float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / kSides;
    float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / kSides;
    Vector3 p0{0.5f * std::cos(a0), y, 0.5f * std::sin(a0)}, p1{0.5f * std::cos(a1), y, 0.5f * std::sin(a1)};
    // Adding 0.5 moves x and z from -0.5..0.5 to uvs in 0..1, laying the texture flat across the
    // disc.
    AddPolygon(
        data, {{{0, y, 0}, {0.5f, 0.5f}}, {p0, {p0.x + 0.5f, p0.z + 0.5f}}, {p1, {p1.x + 0.5f, p1.z + 0.5f}}},
        outward);
  }
}

Vector3 Ring(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

MeshData Box() {
  MeshData d;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int a = 0; a < 3; ++a) {
    // The other two axes, halved, span the face: for a = 1 (up), u runs along forward and v along
    // right.
    Vector3 u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
    for (float side : {1.0f, -1.0f}) {
      Vector3 c = axes[a] * (0.5f * side);
      AddPolygon(d, {{c - u - v, {0, 0}}, {c - u + v, {0, 1}}, {c + u + v, {1, 1}}, {c + u - v, {1, 0}}},
                 axes[a] * side);
    }
  }
  return d;
}

MeshData Cylinder() {
  MeshData d;
  for (int i = 0; i < kSides; ++i) {
    float u0 = static_cast<float>(i) / kSides, u1 = static_cast<float>(i + 1) / kSides;
    float a0 = 2.0f * Mathf::PI * u0, a1 = 2.0f * Mathf::PI * u1;
    // The angle halfway between the two edges points straight out of the facet: 15 degrees for i =
    // 0, as each side covers 30.
    Vector3 mid = Ring((a0 + a1) * 0.5f, 1.0f, 0.0f);
    AddPolygon(d,
               {{Ring(a0, 0.5f, -0.5f), {u0, 0}},
                {Ring(a0, 0.5f, 0.5f), {u0, 1}},
                {Ring(a1, 0.5f, 0.5f), {u1, 1}},
                {Ring(a1, 0.5f, -0.5f), {u1, 0}}},
               mid);
  }
  AddDisc(d, 0.5f, Vector3::up());
  AddDisc(d, -0.5f, Vector3::down());
  return d;
}

MeshData Cone() {
  MeshData d;
  for (int i = 0; i < kSides; ++i) {
    float u0 = static_cast<float>(i) / kSides, u1 = static_cast<float>(i + 1) / kSides;
    float a0 = 2.0f * Mathf::PI * u0, a1 = 2.0f * Mathf::PI * u1;
    // Rising 0.5 per 1 outward fits a side that narrows by 0.5 over a height of 1. It only settles
    // the sign; the stored normal comes from the corners.
    Vector3 outward = Ring((a0 + a1) * 0.5f, 1.0f, 0.5f);
    AddPolygon(d,
               {{Ring(a0, 0.5f, -0.5f), {u0, 0}},
                {{0, 0.5f, 0}, {(u0 + u1) * 0.5f, 1}},
                {Ring(a1, 0.5f, -0.5f), {u1, 0}}},
               outward);
  }
  AddDisc(d, -0.5f, Vector3::down());
  return d;
}

MeshData Sphere() {
  MeshData d;
  auto point = [](int ring, int side) {
    float lat = Mathf::PI * static_cast<float>(ring) / kRings;  // 0 at the top pole
    float lon = 2.0f * Mathf::PI * static_cast<float>(side) / kSides;
    return Corner{Ring(lon, 0.5f * std::sin(lat), 0.5f * std::cos(lat)),
                  {static_cast<float>(side) / kSides, 1.0f - static_cast<float>(ring) / kRings}};
  };
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSides; ++s) {
      Corner a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), e = point(r + 1, s);
      // The average of the corners points outward because the sphere is centred on the origin.
      Vector3 outward = (a.position + b.position + c.position + e.position) * 0.25f;
      // The bands touching a pole are triangles: their two pole corners coincide.
      if (r == 0)
        AddPolygon(d, {a, c, e}, outward);
      else if (r == kRings - 1)
        AddPolygon(d, {a, b, c}, outward);
      else
        AddPolygon(d, {a, b, c, e}, outward);
    }
  }
  return d;
}

MeshData Plane() {
  MeshData d;
  AddPolygon(d,
             {{{-0.5f, 0, -0.5f}, {0, 0}},
              {{-0.5f, 0, 0.5f}, {0, 1}},
              {{0.5f, 0, 0.5f}, {1, 1}},
              {{0.5f, 0, -0.5f}, {1, 0}}},
             Vector3::up());
  return d;
}

MeshData Quad() {
  MeshData d;
  AddPolygon(d,
             {{{-0.5f, -0.5f, 0}, {0, 0}},
              {{-0.5f, 0.5f, 0}, {0, 1}},
              {{0.5f, 0.5f, 0}, {1, 1}},
              {{0.5f, -0.5f, 0}, {1, 0}}},
             Vector3::back());
  return d;
}

std::shared_ptr<const Mesh> Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box:
      return Mesh::Create("Box", Box());
    case PrimitiveType::Cylinder:
      return Mesh::Create("Cylinder", Cylinder());
    case PrimitiveType::Sphere:
      return Mesh::Create("Sphere", Sphere());
    case PrimitiveType::Cone:
      return Mesh::Create("Cone", Cone());
    case PrimitiveType::Plane:
      return Mesh::Create("Plane", Plane());
    case PrimitiveType::Quad:
      return Mesh::Create("Quad", Quad());
  }
  return nullptr;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower needs a value in the unsigned char range, and a plain char may be negative.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMesh(PrimitiveType type) {
  // One slot per PrimitiveType value, indexed by the enum, so a new shape needs a larger array as
  // well as a case in Build. The array is never freed, so it outlives static destruction.
  static std::shared_ptr<const Mesh>* meshes = new std::shared_ptr<const Mesh>[6];
  auto& slot = meshes[static_cast<int>(type)];
  if (!slot) slot = Build(type);
  return slot;
}

bool TryParsePrimitiveType(std::string_view text, PrimitiveType& out) {
  static constexpr struct {
    std::string_view name;
    PrimitiveType type;
  } kNames[] = {{"box", PrimitiveType::Box},           {"cube", PrimitiveType::Box},
                {"cylinder", PrimitiveType::Cylinder}, {"sphere", PrimitiveType::Sphere},
                {"cone", PrimitiveType::Cone},         {"plane", PrimitiveType::Plane},
                {"quad", PrimitiveType::Quad}};
  // "cube" is a second name for Box. Only a full match counts, and out stays untouched when none
  // is found.
  for (const auto& n : kNames)
    if (EqualsIgnoreCase(text, n.name)) {
      out = n.type;
      return true;
    }
  return false;
}

}  // namespace bw::engine
