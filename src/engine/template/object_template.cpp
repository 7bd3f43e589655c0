/*
 * Parses template JSON into a tree of TemplateNode values. Parse and LoadResource both go through
 * ParseTree, which hands the root object to ReadNode; that one recurses into children and, where a
 * node names another template, copies that tree in before applying the node's own keys. A property
 * of the wrong kind is logged and leaves the earlier value in place, while a child that cannot be
 * read is dropped and its siblings are kept. The JSON tree is used up on the way, so it can be
 * read only once.
 */
#include "engine/template/object_template.h"

#include <algorithm>
#include <vector>

#include "engine/log/debug.h"
#include "engine/resources/json_parse.h"
#include "engine/resources/resources.h"
#include "engine/template/template_node.h"

namespace bw::engine {

namespace {

using nlohmann::json;

struct ParseContext {
  std::string source;  // resource path of the template being parsed
  std::string label;   // what log lines name: the file when known
};

void Warn(const ParseContext& ctx, const TemplateNode& node, std::string_view what) {
  Debug::LogWarning(ctx.label + ": node \"" + node.name + "\": " + std::string(what));
}

bool ReadVector3(const json& v, Vector3& out) {
  float f[3];
  if (!ReadFloats(v, f, 3)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

// Overwrites only what the JSON gives in the right kind, so a node keeps its defaults or, after a
// copy, the nested template's values. The name is read first so that the later warnings carry it.
void ReadNodeProperties(const json& j, TemplateNode& node, const ParseContext& ctx) {
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string())
      node.name = it->get<std::string>();
    else
      Warn(ctx, node, "\"name\" is not a text");
  }
  if (auto it = j.find("tag"); it != j.end()) {
    if (it->is_string())
      node.tag = it->get<std::string>();
    else
      Warn(ctx, node, "\"tag\" is not a text");
  }
  if (auto it = j.find("layer"); it != j.end()) {
    // The range is tested in 64 bits before narrowing to int, so 4294967296 is refused instead of
    // wrapping to 0. A number written as 3.0 is not an integer to the parser and is refused too.
    if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 32)
      node.layer = it->get<int>();
    else
      Warn(ctx, node, "\"layer\" is not a layer number 0-31");
  }
  if (auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean())
      node.active = it->get<bool>();
    else
      Warn(ctx, node, "\"active\" is not true or false");
  }
  Vector3 v;
  if (auto it = j.find("position"); it != j.end()) {
    if (ReadVector3(*it, v))
      node.position = v;
    else
      Warn(ctx, node, "\"position\" is not [x, y, z]");
  }
  if (auto it = j.find("rotation"); it != j.end()) {
    if (ReadVector3(*it, v))
      node.rotation = Quaternion::Euler(v);
    else
      Warn(ctx, node, "\"rotation\" is not [x, y, z]");
  }
  if (auto it = j.find("scale"); it != j.end()) {
    if (ReadVector3(*it, v))
      node.scale = v;
    else
      Warn(ctx, node, "\"scale\" is not [x, y, z]");
  }
}

// merge: the list overrides a copied template, so a type already present takes
// the new fields instead of being added again. The fields are moved out of the
// parsed text's tree, which is dropped after parsing.
void ReadComponents(json& list, TemplateNode& node, const ParseContext& ctx, bool merge) {
  if (!list.is_array()) {
    Warn(ctx, node, "\"components\" is not a list");
    return;
  }
  for (json& item : list) {
    // find is called only on an object. For other kinds the iterator is a placeholder, and the
    // test below stops before looking at it.
    auto type = item.is_object() ? item.find("type") : item.end();
    if (!item.is_object() || type == item.end() || !type->is_string()) {
      Warn(ctx, node, "a component has no \"type\"");
      continue;
    }
    TemplateComponentData data;
    data.type = type->get<std::string>();
    data.source = ctx.source;
    // The move leaves item without its fields, which is why the type was copied out first.
    data.fields = std::move(item);
    data.fields.erase("type");
    // Left empty when the list does not say, so that a merge can tell "not mentioned" from true
    // and keep the copied component's flag.
    std::optional<bool> enabled;
    if (auto it = data.fields.find("enabled"); it != data.fields.end()) {
      if (it->is_boolean())
        enabled = it->get<bool>();
      else
        Warn(ctx, node, "\"enabled\" of " + data.type + " is not true or false");
      data.fields.erase(it);
    }
    // Without merge, two entries of one type give two components. With merge, an entry goes into
    // the first component of its type, even one that this same list has just added.
    auto existing = std::find_if(node.components.begin(), node.components.end(),
                                 [&](const TemplateComponentData& c) { return c.type == data.type; });
    if (merge && existing != node.components.end()) {
      // Values are replaced whole, one key at a time: {"speed": 2} over {"speed": 1, "loop": true}
      // gives {"speed": 2, "loop": true}. The component keeps its old source, so later field
      // warnings name the template it was copied from.
      for (auto& [key, value] : data.fields.items()) existing->fields[key] = std::move(value);
      if (enabled) existing->enabled = *enabled;
      continue;
    }
    data.enabled = enabled.value_or(true);
    node.components.push_back(std::move(data));
  }
}

// From "Prefab/Factory/F_1", the path "Props/LevelModel" is tried as "Prefab/Props/LevelModel" and
// then as written. A source without a slash has no top folder, so only the second lookup is made.
std::shared_ptr<const ObjectTemplate> LoadNested(std::string_view path, const ParseContext& ctx) {
  std::size_t slash = ctx.source.find('/');
  if (slash != std::string::npos) {
    if (auto found = Resources::Load<ObjectTemplate>(ctx.source.substr(0, slash + 1) + std::string(path)))
      return found;
  }
  return Resources::Load<ObjectTemplate>(path);
}

// Fills node from j and returns false when the node must be dropped, in which case the caller
// discards whatever was filled in. The root takes the same route as a child, so a whole template
// may start as a copy of another.
bool ReadNode(json& j, TemplateNode& node, const ParseContext& ctx) {
  if (!j.is_object()) {
    Debug::LogWarning(ctx.label + ": a child of \"" + node.name + "\" is not an object");
    return false;
  }
  bool copied = false;
  if (auto it = j.find("template"); it != j.end()) {
    if (!it->is_string()) {
      Warn(ctx, node, "a child's \"template\" is not a text");
      return false;
    }
    std::shared_ptr<const ObjectTemplate> nested = LoadNested(it->get_ref<const std::string&>(), ctx);
    if (!nested) {
      Debug::LogError(ctx.label + ": template \"" + it->get<std::string>() + "\" not found");
      return false;
    }
    // A deep copy by value, so the overrides below do not reach the nested template, which other
    // users may share. It replaces the whole node and therefore has to come before any of the
    // node's own keys are read.
    node = nested->root();
    copied = true;
  }
  ReadNodeProperties(j, node, ctx);
  if (auto it = j.find("components"); it != j.end()) ReadComponents(*it, node, ctx, copied);
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) {
      Warn(ctx, node, "\"children\" is not a list");
    } else {
      for (json& c : *it) {
        TemplateNode child;
        child.name = "GameObject";
        if (ReadNode(c, child, ctx)) node.children.push_back(std::move(child));
      }
    }
  }
  return true;
}

// "Prefab/Factory/F_1" gives "F_1", and a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::unique_ptr<TemplateNode> ParseTree(std::string_view text, const ParseContext& ctx) {
  json j = ParseJson(text, ctx.label);
  if (j.is_discarded()) return nullptr;
  if (!j.is_object()) {
    Debug::LogError(ctx.label + ": a template must be a JSON object");
    return nullptr;
  }
  auto root = std::make_unique<TemplateNode>();
  root->name = LastPart(ctx.source);
  if (!ReadNode(j, *root, ctx)) return nullptr;
  return root;
}

}  // namespace

// root must not be null, since name() and root() dereference it unchecked; both factories return
// early when parsing gave nothing.
ObjectTemplate::ObjectTemplate(std::unique_ptr<TemplateNode> root, std::string source)
    : root_(std::move(root)), source_(std::move(source)) {}

// Defined here because the header only declares TemplateNode, and unique_ptr needs the complete
// type to delete it.
ObjectTemplate::~ObjectTemplate() = default;

const std::string& ObjectTemplate::name() const { return root_->name; }

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string_view source) {
  std::unique_ptr<TemplateNode> root = ParseTree(text, {std::string(source), std::string(source)});
  if (!root) return nullptr;
  // The constructor is private, which rules out std::make_shared.
  return std::shared_ptr<const ObjectTemplate>(new ObjectTemplate(std::move(root), std::string(source)));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::LoadResource(std::string_view path) {
  // Templates being parsed right now, to stop one that includes itself.
  static std::vector<std::string>* loading = new std::vector<std::string>();
  std::optional<std::filesystem::path> file = Resources::Resolve(path, {".json", ""});
  if (!file) return nullptr;
  std::optional<std::string> text = Resources::ReadFile(*file);
  if (!text) return nullptr;
  // The list works as a stack of resource paths. If A copies B and B copies A, the second request
  // for A finds A and B in the list and ends with null. Using one template twice among siblings is
  // fine, because its path is popped as soon as its parse ends.
  if (std::find(loading->begin(), loading->end(), path) != loading->end()) {
    Debug::LogError(file->string() + ": template includes itself");
    return nullptr;
  }
  loading->emplace_back(path);
  std::unique_ptr<TemplateNode> root = ParseTree(*text, {std::string(path), file->string()});
  loading->pop_back();
  if (!root) return nullptr;
  return std::shared_ptr<const ObjectTemplate>(new ObjectTemplate(std::move(root), std::string(path)));
}

}  // namespace bw::engine
