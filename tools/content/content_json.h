// Building blocks of the generated object templates: vectors, nodes with
// meshes and components, and writing a file only when its text changed.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace content {

using Json = nlohmann::ordered_json;

struct Vec {
  double x = 0.0, y = 0.0, z = 0.0;
  Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec operator*(double s) const { return {x * s, y * s, z * s}; }
};

inline constexpr Vec kOne{1.0, 1.0, 1.0};

// Four decimals are plenty for a scene and keep the files readable.
Json Num(double v);
Json Arr(Vec v);

// A node; the pose is written only where it differs from the default.
Json Node(std::string_view name, Vec position = {}, Vec rotation = {}, Vec scale = kOne);
// A node drawn as a primitive shape in a colour of the shared "Mat/Color" material.
Json Shape(std::string_view name, std::string_view mesh, Vec position, Vec scale, std::string_view color,
           Vec rotation = {});
// The same with its own material (for parts that swap materials, like the flash of a product).
Json ShapeMat(std::string_view name, std::string_view mesh, Vec position, Vec scale,
              std::string_view material, Vec rotation = {});
// A copy of another template at a pose.
Json Nested(std::string_view templatePath, std::string_view name, Vec position = {}, Vec rotation = {},
            Vec scale = kOne);

Json& Add(Json& parent, Json child);
Json& AddComponent(Json& node, Json component);
void SetActive(Json& node, bool active);
void SetTag(Json& node, std::string_view tag);
// Makes the node a solid box on the "Obstacle" layer, which the worker's
// path-finding grid walks around; center and size are in the node's own units.
void AddObstacle(Json& node, Vec center = {}, Vec size = kOne);

// The material path of a plain colour, "Mat/Tint_RRGGBB"; the materials step
// writes every one asked for.
std::string TintMaterial(std::string_view color);
// The colours ("RRGGBB") TintMaterial was asked for, sorted.
const std::set<std::string>& UsedTints();

class Writer {
 public:
  explicit Writer(std::filesystem::path root) : root_(std::move(root)) {}
  // Without line breaks and indentation, for the templates the game reads at start-up.
  void SetCompact(bool compact) { compact_ = compact; }
  // Writes root/relative with the JSON text, unless the file already holds it.
  void Write(const std::string& relative, const Json& json);
  void WriteBytes(const std::string& relative, const std::string& bytes);
  int written() const { return written_; }
  int unchanged() const { return unchanged_; }
  bool failed() const { return failed_; }

 private:
  std::filesystem::path root_;
  int written_ = 0;
  int unchanged_ = 0;
  bool failed_ = false;
  bool compact_ = false;
};

}  // namespace content
