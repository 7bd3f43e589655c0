/*
 * Assembles template nodes as ordered JSON objects and writes them to disk. Node makes the base
 * object, Shape and ShapeMat extend it through AddComponent, and Add hangs a finished child under
 * its parent. Tint colours gather in one set for the whole process, so UsedTints is complete only
 * after the last TintMaterial call. Writer turns a tree into text and compares it with the file on
 * disk before replacing anything.
 */
#include "content_json.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/physics/layers.h"

namespace content {

Json Num(double v) {
  double rounded = std::round(v * 10000.0) / 10000.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  // Whole values become integers: 2.00004 rounds to 2.0 and is written as 2, while 0.12346 stays a
  // double, 0.1235. The bound keeps the cast well inside the int64_t range.
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e9) return Json(static_cast<int64_t>(rounded));
  return Json(rounded);
}

Json Arr(Vec v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }

namespace {

// Compares exactly and before rounding, so a position of 0.00001 on one axis still counts as set
// and is written as zeros.
bool Same(Vec a, Vec b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void Pose(Json& node, Vec position, Vec rotation, Vec scale) {
  if (!Same(position, {})) node["position"] = Arr(position);
  if (!Same(rotation, {})) node["rotation"] = Arr(rotation);
  if (!Same(scale, kOne)) node["scale"] = Arr(scale);
}

}  // namespace

Json Node(std::string_view name, Vec position, Vec rotation, Vec scale) {
  Json node;
  node["name"] = name;
  Pose(node, position, rotation, scale);
  return node;
}

Json Shape(std::string_view name, std::string_view mesh, Vec position, Vec scale, std::string_view color,
           Vec rotation) {
  Json node = Node(name, position, rotation, scale);
  AddComponent(node, {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", "Mat/Color"}, {"color", color}});
  return node;
}

Json ShapeMat(std::string_view name, std::string_view mesh, Vec position, Vec scale,
              std::string_view material, Vec rotation) {
  Json node = Node(name, position, rotation, scale);
  AddComponent(node, {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}});
  return node;
}

Json Nested(std::string_view templatePath, std::string_view name, Vec position, Vec rotation, Vec scale) {
  Json node;
  node["template"] = templatePath;
  node["name"] = name;
  Pose(node, position, rotation, scale);
  return node;
}

// The child is stored by value, so later edits must go through the returned reference. Another Add
// to the same parent may reallocate the array and leave that reference dangling. The first call
// creates the "children" array.
Json& Add(Json& parent, Json child) {
  parent["children"].push_back(std::move(child));
  return parent["children"].back();
}

Json& AddComponent(Json& node, Json component) {
  node["components"].push_back(std::move(component));
  return node["components"].back();
}

void SetActive(Json& node, bool active) { node["active"] = active; }

void SetTag(Json& node, std::string_view tag) { node["tag"] = tag; }

void AddObstacle(Json& node, Vec center, Vec size) {
  node["layer"] = bw::engine::Layers::Obstacle;
  AddComponent(node, {{"type", "BoxCollider"}, {"center", Arr(center)}, {"size", Arr(size)}});
}

namespace {

std::set<std::string>& Tints() {
  static std::set<std::string> tints;
  return tints;
}

}  // namespace

std::string TintMaterial(std::string_view color) {
  std::string hex(color.substr(color.starts_with('#') ? 1 : 0));
  // The cast matters because toupper is undefined for negative char values. With the '#' dropped
  // and letters raised, "#ff8c1a" and "FF8C1A" share the one entry "FF8C1A".
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Tints().insert(hex);
  return "Mat/Tint_" + hex;
}

const std::set<std::string>& UsedTints() { return Tints(); }

namespace {

// An empty array counts as flat.
bool Flat(const Json& j) {
  if (!j.is_array()) return false;
  for (const Json& e : j)
    if (e.is_structured()) return false;
  return true;
}

// Objects one key a line; lists of plain values (vectors, colours) on one line.
void Dump(const Json& j, int depth, std::string& out) {
  // Each level indents by one space, and the closing bracket sits one space left of its entries.
  // No newline follows a value, so the caller can add the comma.
  std::string pad(static_cast<size_t>(depth) + 1, ' ');
  std::string close(static_cast<size_t>(depth), ' ');
  if (j.is_object() && !j.empty()) {
    out += "{\n";
    size_t i = 0;
    for (const auto& [key, value] : j.items()) {
      out += pad + Json(key).dump() + ": ";
      Dump(value, depth + 1, out);
      out += ++i < j.size() ? ",\n" : "\n";
    }
    out += close + "}";
  } else if (j.is_array() && !j.empty() && !Flat(j)) {
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out += pad;
      Dump(j[i], depth + 1, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += close + "]";
  } else if (j.is_array()) {
    // Empty arrays also land here and give "[]"; empty objects fall through to the last branch and
    // give "{}".
    out += "[";
    for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
    out += "]";
  } else {
    out += j.dump();
  }
}

}  // namespace

void Writer::Write(const std::string& relative, const Json& json) {
  std::string text;
  if (compact_)
    text = json.dump();
  else
    Dump(json, 0, text);
  WriteBytes(relative, text + "\n");
}

void Writer::WriteBytes(const std::string& relative, const std::string& bytes) {
  std::filesystem::path file = root_ / relative;
  {
    // Read in binary for a byte-for-byte comparison, in a block that closes the file before it is
    // replaced. A file that cannot be opened is treated as new.
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == bytes) {
        ++unchanged_;
        return;
      }
    }
  }
  // An error here is not reported by itself; without the directory, opening the temporary file
  // fails below.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written aside and renamed, so a game reading the content never sees half a file.
  std::filesystem::path temp = file;
  // The temporary file lies beside its target so the rename stays on one file system, and the
  // process id keeps parallel runs apart.
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
      std::cerr << "beltworks-content: cannot write " << temp << "\n";
      // Nothing resets this flag, so one failure marks the whole run while later files are still
      // attempted.
      failed_ = true;
      return;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::cerr << "beltworks-content: cannot replace " << file << ": " << ec.message() << "\n";
    failed_ = true;
    return;
  }
  ++written_;
}

}  // namespace content
