/*
 * Turns a parsed template into live objects in three passes. Build creates the node tree depth
 * first and records each node beside its object, then Instantiate creates the components of all
 * recorded nodes, and last it loads their fields. The records point into the template, so it must
 * stay alive until Instantiate returns.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/template/component_registry.h"
#include "engine/template/object_template.h"
#include "engine/template/template_node.h"

namespace bw::engine {

namespace {

struct BuiltNode {
  const TemplateNode* node;
  GameObject* object;
};

struct PendingLoad {
  Component* component;
  ComponentRegistry::LoadFields load;
  const TemplateComponentData* data;
  GameObject* owner;
};

void WarnUnknownType(const TemplateComponentData& data) {
  static std::set<std::string>* reported = new std::set<std::string>();
  if (reported->insert(data.type).second)
    Debug::LogWarning("Unknown component type \"" + data.type + "\" in " + data.source + ", skipped");
}

GameObject* Build(const TemplateNode& node, Scene& scene, Transform* parent, std::vector<BuiltNode>& built) {
  GameObject* object = scene.CreateGameObject(node.name, parent);
  // The root stays inactive until every component is loaded; children take their
  // own flag at once, which cannot wake anything below an inactive root.
  object->SetActive(built.empty() ? false : node.active);
  object->SetTag(node.tag);
  object->SetLayer(node.layer);
  Transform& t = object->transform();
  t.SetLocalPosition(node.position);
  t.SetLocalRotation(node.rotation);
  t.SetLocalScale(node.scale);
  // An empty list is how the SetActive call above recognises the root, so this has to come after
  // that call and before the children are built.
  built.push_back({&node, object});
  for (const TemplateNode& child : node.children) Build(child, scene, &t, built);
  return object;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Scene::Current();
  std::vector<BuiltNode> built;
  GameObject* root = Build(objectTemplate.root(), scene, parent, built);

  // All components exist before any loads, so a field may name a component on
  // another node.
  std::vector<PendingLoad> pending;
  for (const BuiltNode& b : built) {
    for (const TemplateComponentData& data : b.node->components) {
      const ComponentRegistry::Entry* entry = ComponentRegistry::Find(data.type);
      if (!entry || !entry->create) {
        WarnUnknownType(data);
        continue;
      }
      // Only the address of the field data is kept, which holds because the template is const here
      // and its nodes do not move.
      pending.push_back({entry->create(*b.object), entry->load, &data, b.object});
    }
  }
  for (const PendingLoad& p : pending) {
    if (p.load) p.load(*p.component, TemplateFields(*p.data, *p.owner, *root));
    // Disabling waits until the fields are loaded but still precedes the activation of the root,
    // so the component is already off when the tree wakes.
    if (!p.data->enabled) p.component->SetEnabled(false);
  }
  // A root written as inactive stays inactive here, and its caller has to activate it.
  root->SetActive(objectTemplate.root().active);
  return root;
}

}  // namespace bw::engine
