/*
 * Gives typed access to one component's JSON fields. The getters share one pattern: RawField finds
 * the value, an absent one yields the fallback or an empty result, and one of the wrong kind does
 * the same after WarnKind has reported it. Node references go on to Resolve, which walks the
 * transforms from the owner. The object holds only pointers, so the field data and both game
 * objects must outlive it.
 */
#include "engine/template/template_fields.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/log/debug.h"
#include "engine/resources/json_parse.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_json.h"

namespace bw::engine {

namespace {

using nlohmann::json;

// Every item converted, or nothing when one is of another kind.
template <typename T>
std::optional<std::vector<T>> ReadList(const json& v, bool (*isKind)(const json&)) {
  // Kinds are checked before any conversion because get throws on a mismatch. An empty array
  // passes and gives an empty list, not a failure.
  if (!v.is_array() || !std::all_of(v.begin(), v.end(), isKind)) return std::nullopt;
  std::vector<T> out;
  for (const json& item : v) out.push_back(item.get<T>());
  return out;
}

// A broken template is instantiated again and again; one line per field is enough.
bool FirstTime(const std::string& what) {
  static std::set<std::string>* seen = new std::set<std::string>();
  return seen->insert(what).second;
}

}  // namespace

TemplateFields::TemplateFields(const TemplateComponentData& data, GameObject& owner, GameObject& scopeRoot)
    : data_(&data), owner_(&owner), scopeRoot_(&scopeRoot) {}

const std::string& TemplateFields::type() const { return data_->type; }

const std::string& TemplateFields::source() const { return data_->source; }

bool TemplateFields::Has(std::string_view key) const { return RawField(*this, key) != nullptr; }

void TemplateFields::WarnKind(std::string_view key, std::string_view kind) const {
  std::string line = data_->source + ": field \"" + std::string(key) + "\" of " + data_->type + " is not " +
                     std::string(kind);
  // The whole line is the key, so the same mistake in another template or field is still reported.
  if (FirstTime(line)) Debug::LogWarning(line);
}

float TemplateFields::GetFloat(std::string_view key, float fallback) const {
  // A float widened to double and narrowed again is unchanged, so the fallback comes back exactly.
  return static_cast<float>(GetDouble(key, fallback));
}

double TemplateFields::GetDouble(std::string_view key, double fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  if (!v->is_number()) {
    WarnKind(key, "a number");
    return fallback;
  }
  return v->get<double>();
}

// Accepts only numbers stored as integers, so 2.0 gives the fallback and a warning. 2147483647
// passes, while 2147483648 fails its range test and falls through to the same warning.
int32_t TemplateFields::GetInt(std::string_view key, int32_t fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  // Unsigned is tested first because is_number_integer is true for it as well, and reading
  // 18446744073709551615 as int64_t would turn it into -1 and pass the range test.
  if (v->is_number_unsigned()) {
    if (uint64_t u = v->get<uint64_t>(); u <= INT32_MAX) return static_cast<int32_t>(u);
  } else if (v->is_number_integer()) {
    if (int64_t i = v->get<int64_t>(); i >= INT32_MIN && i <= INT32_MAX) return static_cast<int32_t>(i);
  }
  WarnKind(key, "a 32-bit integer");
  return fallback;
}

bool TemplateFields::GetBool(std::string_view key, bool fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    WarnKind(key, "true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string TemplateFields::GetString(std::string_view key, std::string_view fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) {
    WarnKind(key, "a text");
    return std::string(fallback);
  }
  return v->get<std::string>();
}

Vector2 TemplateFields::GetVector2(std::string_view key, Vector2 fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  float f[2];
  if (!ReadFloats(*v, f, 2)) {
    WarnKind(key, "[x, y]");
    return fallback;
  }
  return {f[0], f[1]};
}

Vector3 TemplateFields::GetVector3(std::string_view key, Vector3 fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  float f[3];
  if (!ReadFloats(*v, f, 3)) {
    WarnKind(key, "[x, y, z]");
    return fallback;
  }
  return {f[0], f[1], f[2]};
}

Color TemplateFields::GetColor(std::string_view key, Color fallback) const {
  const json* v = RawField(*this, key);
  if (!v) return fallback;
  Color c;
  if (v->is_string() && Color::TryParseHex(v->get_ref<const std::string&>(), c)) return c;
  // Alpha is preset to 1, so a list of three numbers gives an opaque colour.
  float f[4] = {0, 0, 0, 1};
  if (ReadFloats(*v, f, 3) || ReadFloats(*v, f, 4)) return {f[0], f[1], f[2], f[3]};
  WarnKind(key, "a colour");
  return fallback;
}

std::vector<std::string> TemplateFields::GetStringList(std::string_view key) const {
  const json* v = RawField(*this, key);
  if (!v) return {};
  if (auto list = ReadList<std::string>(*v, [](const json& j) { return j.is_string(); })) return *list;
  WarnKind(key, "a list of texts");
  return {};
}

std::vector<float> TemplateFields::GetFloatList(std::string_view key) const {
  const json* v = RawField(*this, key);
  if (!v) return {};
  if (auto list = ReadList<float>(*v, [](const json& j) { return j.is_number(); })) return *list;
  WarnKind(key, "a list of numbers");
  return {};
}

// Follows the path one part at a time and stops at the first part that leads nowhere. For
// "../Body/Hand" it goes to the owner's parent, then to "Body" and from there to "Hand". Empty
// parts are ignored, so "a//b" and "a/b/" mean the same as "a/b".
GameObject* TemplateFields::Resolve(std::string_view key, std::string_view path) const {
  GameObject* node = owner_;
  std::size_t start = 0;
  // The test is <= so that an empty path still makes one round, with an empty part that leaves the
  // owner as the result. After the last part start is size + 1, which ends the loop.
  while (node && start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // The instance root may itself hang under a parent in the scene. Treating it as having none
      // keeps a reference from leaving the instance.
      Transform* parent = node == scopeRoot_ ? nullptr : node->transform().parent();
      node = parent ? &parent->gameObject() : nullptr;
    } else if (!part.empty() && part != ".") {
      Transform* child = node->transform().Find(part);
      node = child ? &child->gameObject() : nullptr;
    }
    start = end + 1;
  }
  if (!node) {
    std::string line = data_->source + ": field \"" + std::string(key) + "\" of " + data_->type +
                       " names no node \"" + std::string(path) + "\"";
    if (FirstTime(line)) Debug::LogWarning(line);
  }
  return node;
}

GameObject* TemplateFields::GetObjectRef(std::string_view key) const {
  const json* v = RawField(*this, key);
  if (!v) return nullptr;
  if (!v->is_string()) {
    WarnKind(key, "a node path");
    return nullptr;
  }
  return Resolve(key, v->get_ref<const std::string&>());
}

std::vector<GameObject*> TemplateFields::GetObjectRefList(std::string_view key) const {
  std::vector<GameObject*> out;
  const json* v = RawField(*this, key);
  if (!v) return out;
  if (!v->is_array()) {
    WarnKind(key, "a list of node paths");
    return out;
  }
  // Dropped entries leave no gap: of three paths with the second unresolved, two nodes come back,
  // so positions need not match those in the JSON.
  for (const json& item : *v) {
    if (!item.is_string()) {
      WarnKind(key, "a list of node paths");
      continue;
    }
    if (GameObject* node = Resolve(key, item.get_ref<const std::string&>())) out.push_back(node);
  }
  return out;
}

}  // namespace bw::engine
