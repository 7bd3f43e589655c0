// An object template: a tree of nodes with components and their fields, parsed
// once from JSON and instantiated any number of times.
//   {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees),
//    "scale", "components": [{"type": "...", "enabled": bool, ...fields}],
//    "children": [...]}
// A child {"template": "Props/LevelModel", ...} copies another template in and
// overrides its name, tag, layer, active flag and pose; its "components" merge
// into the copied root by type (fields replaced key by key, new types added)
// and its "children" are appended. The nested path is looked up below the top
// folder of the template that names it ("Prefab/" for "Prefab/Factory/F_1"),
// then from the resource root.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bw::engine {

class GameObject;
class Transform;
struct TemplateNode;

class ObjectTemplate {
 public:
  ObjectTemplate(const ObjectTemplate&) = delete;
  ObjectTemplate& operator=(const ObjectTemplate&) = delete;
  ~ObjectTemplate();

  // Null after logging "<source>: bad JSON ..." or a root that is no object.
  // source is the template's resource path: it names the root when the JSON
  // has no "name" and anchors nested template paths.
  static std::shared_ptr<const ObjectTemplate> Parse(std::string_view text, std::string_view source);
  // Resource loader (path + ".json"); null and quiet when the file is missing.
  static std::shared_ptr<const ObjectTemplate> LoadResource(std::string_view path);

  const std::string& name() const;
  const std::string& source() const { return source_; }
  const TemplateNode& root() const { return *root_; }

 private:
  ObjectTemplate(std::unique_ptr<TemplateNode> root, std::string source);

  std::unique_ptr<TemplateNode> root_;
  std::string source_;
};

// A new object tree under parent (a scene root when null), named after the
// template's root, with local poses as written. Every component is added and
// loaded while the tree is inactive; activating it last runs Awake and OnEnable
// with the fields already in place. Unknown component types are skipped with
// one warning per type name.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

}  // namespace bw::engine
