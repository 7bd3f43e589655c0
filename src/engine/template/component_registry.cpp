/*
 * Keeps the map from type name to entry inside a function, so a static initialiser that registers
 * a component finds it constructed whatever the order of translation units, and it is never
 * destroyed.
 */
#include "engine/template/component_registry.h"

#include <map>

namespace bw::engine {

namespace {

std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
  static auto* entries = new std::map<std::string, ComponentRegistry::Entry, std::less<>>();
  return *entries;
}

}  // namespace

void ComponentRegistry::Register(std::string type, Entry entry) { Entries()[std::move(type)] = entry; }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view type) {
  auto& entries = Entries();
  auto it = entries.find(type);
  return it == entries.end() ? nullptr : &it->second;
}

}  // namespace bw::engine
