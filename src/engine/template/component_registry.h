// Component types by the name object templates give them. Each module
// registers its components once at start-up (or from a static initialiser in
// a translation unit that is sure to be linked):
//   ComponentRegistry::Register<FloorProxy>("FloorProxy");
// A type with `void Load(const TemplateFields&)` gets its fields through it,
// after every object and component of the instance exists and before Awake.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

class ComponentRegistry {
 public:
  using Create = Component* (*)(GameObject& owner);
  using LoadFields = void (*)(Component& component, const TemplateFields& fields);
  struct Entry {
    Create create = nullptr;
    LoadFields load = nullptr;  // may be null: the component has no fields
  };

  // A later registration under the same name replaces the earlier one.
  static void Register(std::string type, Entry entry);
  // Returns true so that it can initialise a static.
  template <typename T>
  static bool Register(std::string type) {
    Entry entry;
    entry.create = [](GameObject& owner) -> Component* { return owner.AddComponent<T>(); };
    if constexpr (requires(T & t, const TemplateFields& f) { t.Load(f); })
      entry.load = [](Component& c, const TemplateFields& f) { static_cast<T&>(c).Load(f); };
    Register(std::move(type), entry);
    return true;
  }
  static const Entry* Find(std::string_view type);
};

}  // namespace bw::engine
