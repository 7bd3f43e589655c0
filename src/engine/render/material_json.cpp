/*
 * Builds materials from JSON. LoadResource finds and reads the file, then hands its text to Parse,
 * which starts from a default material and applies the fields it recognises one at a time. A bad
 * field costs only itself, while text that is not an object yields a null handle, which
 * LoadResource turns into a null pointer.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/debug.h"
#include "engine/render/material.h"
#include "engine/resources/json_parse.h"
#include "engine/resources/resources.h"

namespace bw::engine {

namespace {

using nlohmann::json;

bool ReadColor(const json& v, Color& out) {
  if (v.is_string()) return Color::TryParseHex(v.get<std::string>(), out);
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  // Alpha starts at 1, so [0.5, 0.2, 0] comes out opaque.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    c[i] = v[i].get<float>();
  }
  // Written only once every element has proved numeric, so a bad array leaves out untouched.
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool ReadVector2(const json& v, Vector2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// "props/belt" gives "belt"; a path without a slash is returned whole.
std::string_view LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

Material Material::Parse(std::string_view text, std::string_view name) {
  json doc = ParseJsonQuietly(text);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("Material " + std::string(name) + ": bad JSON");
    return {};
  }
  // The material gets the short name, while log lines keep the full one so the file can be found.
  Material m = Create(std::string(LastSegment(name)));
  auto warn = [&](const char* field) {
    Debug::LogWarning("Material " + std::string(name) + ": bad \"" + field + "\", default kept");
  };
  // An absent field is silent; only one that is present but malformed warns.
  if (auto it = doc.find("color"); it != doc.end()) {
    Color c;
    if (ReadColor(*it, c))
      m.SetColor(c);
    else
      warn("color");
  }
  if (auto it = doc.find("texture"); it != doc.end()) {
    if (it->is_string())
      m.SetMainTexture(it->get<std::string>());
    else
      warn("texture");
  }
  if (auto it = doc.find("offset"); it != doc.end()) {
    Vector2 v;
    if (ReadVector2(*it, v))
      m.SetMainTextureOffset(v);
    else
      warn("offset");
  }
  if (auto it = doc.find("scale"); it != doc.end()) {
    Vector2 v;
    if (ReadVector2(*it, v))
      m.SetTextureScale(kMainTex, v);
    else
      warn("scale");
  }
  if (auto it = doc.find("renderQueue"); it != doc.end()) {
    // A number written as 3000.0 is parsed as floating point, so it is refused here and the
    // default queue stays.
    if (it->is_number_integer())
      m.SetRenderQueue(it->get<int>());
    else
      warn("renderQueue");
  }
  if (auto it = doc.find("additive"); it != doc.end()) {
    if (it->is_boolean())
      m.SetAdditive(it->get<bool>());
    else
      warn("additive");
  }
  return m;
}

std::shared_ptr<const Material> Material::LoadResource(std::string_view path) {
  std::optional<std::filesystem::path> file = Resources::Resolve(path, {".json"});
  if (!file) return nullptr;
  std::optional<std::string> text = Resources::ReadFile(*file);
  if (!text) {
    Debug::LogError("Material " + std::string(path) + ": unreadable");
    return nullptr;
  }
  // Parse has already logged why it failed, so a null handle needs no second message.
  Material m = Parse(*text, path);
  if (!m) return nullptr;
  // The const guards only this handle: a copy of it shares the same state and can change it, so
  // use Clone before altering one user's look.
  return std::make_shared<const Material>(std::move(m));
}

}  // namespace bw::engine
