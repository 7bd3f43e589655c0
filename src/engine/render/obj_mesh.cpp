/*
 * Reads Wavefront OBJ text in a single pass, line by line. Position, texture coordinate and normal
 * lines fill three lists, and each face line picks from them by index to append its own corners
 * and triangles to the mesh data. Faces can therefore refer only to entries above them. Bad lines
 * are warned about and skipped, lines with other keywords are ignored, and the result goes through
 * Mesh::Create.
 */
#include "engine/render/obj_mesh.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"

namespace bw::engine {

namespace {

struct Corner {
  int position = 0, uv = 0, normal = 0;  // 1-based, 0 when absent
};

// Cuts the next word off the front of line and leaves the rest there for the following call. An
// empty result means the line is used up. Carriage returns count as blanks, so files with Windows
// line ends parse the same.
std::string_view NextToken(std::string_view& line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  size_t end = line.find_first_of(" \t\r");
  std::string_view token = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return token;
}

// Each word must be a number to its last character, so "1.5x" fails. Words beyond count are
// ignored, such as a fourth value on a position line. On failure out may be partly filled.
bool ParseFloats(std::string_view rest, float* out, int count) {
  for (int i = 0; i < count; ++i) {
    std::string_view token = NextToken(rest);
    if (token.empty()) return false;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), out[i]);
    if (ec != std::errc() || ptr != token.data() + token.size()) return false;
  }
  return true;
}

// Resolves a 1-based or negative (relative to the end) index; 0 when bad.
int ResolveIndex(std::string_view text, int count) {
  if (text.empty()) return 0;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
  // With 8 entries, -1 becomes 8 and -8 becomes 1; -9 becomes 0 and is refused below.
  if (value < 0) value = count + value + 1;
  return value >= 1 && value <= count ? value : 0;
}

// Accepts "p", "p/t", "p//n" and "p/t/n". "3//2" gives position 3, no texture coordinate and
// normal 2. An empty middle part is allowed, but a second slash must be followed by a valid
// normal, so "3/1/" fails.
bool ParseCorner(std::string_view token, int positions, int uvs, int normals, Corner& out) {
  size_t s1 = token.find('/');
  out.position = ResolveIndex(token.substr(0, s1), positions);
  if (out.position == 0) return false;
  if (s1 == std::string_view::npos) return true;
  std::string_view rest = token.substr(s1 + 1);
  size_t s2 = rest.find('/');
  std::string_view uvText = rest.substr(0, s2);
  out.uv = ResolveIndex(uvText, uvs);
  if (!uvText.empty() && out.uv == 0) return false;
  if (s2 == std::string_view::npos) return true;
  out.normal = ResolveIndex(rest.substr(s2 + 1), normals);
  return out.normal != 0;
}

}  // namespace

std::shared_ptr<const Mesh> ParseObjMesh(std::string_view text, std::string_view name) {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  MeshData data;
  std::vector<Corner> face;
  int lineNumber = 0;
  auto warn = [&](std::string_view what) {
    Debug::LogWarning("Mesh " + std::string(name) + ": line " + std::to_string(lineNumber) + " " +
                      std::string(what) + ", skipped");
  };
  while (!text.empty()) {
    ++lineNumber;
    size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    std::string_view keyword = NextToken(line);
    float f[3];
    if (keyword == "v") {
      if (!ParseFloats(line, f, 3)) {
        warn("has a bad position");
        positions.push_back({});  // keeps later indices pointing where the author meant
        continue;
      }
      positions.push_back({f[0], f[1], f[2]});
    } else if (keyword == "vt") {
      if (!ParseFloats(line, f, 2)) {
        warn("has bad texture coordinates");
        // As with positions, a placeholder keeps the numbering of later entries intact; the same
        // goes for normals below.
        uvs.push_back({});
        continue;
      }
      uvs.push_back({f[0], f[1]});
    } else if (keyword == "vn") {
      if (!ParseFloats(line, f, 3)) {
        warn("has a bad normal");
        normals.push_back(Vector3::up());
        continue;
      }
      normals.push_back(Vector3{f[0], f[1], f[2]}.normalized());
    } else if (keyword == "f") {
      face.clear();
      bool ok = true;
      for (std::string_view token = NextToken(line); !token.empty(); token = NextToken(line)) {
        Corner c;
        // The counts are those read so far, which is also what negative indices count back from.
        if (!ParseCorner(token, static_cast<int>(positions.size()), static_cast<int>(uvs.size()),
                         static_cast<int>(normals.size()), c)) {
          ok = false;
          break;
        }
        face.push_back(c);
      }
      // Nothing has been added to the mesh data yet, so a bad face leaves no stray corners behind.
      if (!ok || face.size() < 3) {
        warn("is a bad face");
        continue;
      }
      // Corners are never shared between faces: a face keeps its own normal.
      auto first = static_cast<uint32_t>(data.vertices.size());
      // The first three corners decide the flat normal for the whole face, whatever its corner
      // count. It serves just the corners that name no normal.
      Vector3 flat = FaceNormal(positions[face[0].position - 1], positions[face[1].position - 1],
                                positions[face[2].position - 1]);
      for (const Corner& c : face) {
        data.vertices.push_back(positions[c.position - 1]);
        data.uv.push_back(c.uv ? uvs[c.uv - 1] : Vector2{});
        data.normals.push_back(c.normal ? normals[c.normal - 1] : flat);
      }
      // Splits the face into a fan around its first corner, which suits convex faces. A quad with
      // first at 10 gives 10, 11, 12 and 10, 12, 13, keeping the winding of the file.
      for (uint32_t k = 1; k + 1 < face.size(); ++k) {
        data.triangles.push_back(first);
        data.triangles.push_back(first + k);
        data.triangles.push_back(first + k + 1);
      }
    }
  }
  if (data.triangles.empty()) {
    Debug::LogError("Mesh " + std::string(name) + ": no faces");
    return nullptr;
  }
  // Every corner added one normal and one texture coordinate, so Create finds matching counts and
  // keeps the corners as they are.
  return Mesh::Create(std::string(name), std::move(data));
}

std::shared_ptr<const Mesh> Mesh::LoadResource(std::string_view path) {
  std::optional<std::filesystem::path> file = Resources::Resolve(path, {".obj"});
  if (!file) return nullptr;
  std::optional<std::string> text = Resources::ReadFile(*file);
  // An unreadable file gives null without a message here, just like a missing one.
  if (!text) return nullptr;
  return ParseObjMesh(*text, path);
}

}  // namespace bw::engine
