/*
 * Keeps the list of active renderers, with each renderer remembering its own index so that joining
 * and leaving take constant time. It also loads the material named by a template.
 */
#include "engine/render/renderer.h"

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

// Never freed, so a renderer destroyed during program exit can still unregister.
std::vector<Renderer*>& ActiveList() {
  static auto* list = new std::vector<Renderer*>();
  return *list;
}

uint32_t NextSequence() {
  static uint32_t next = 0;
  return ++next;
}

}  // namespace

std::span<Renderer* const> Renderer::Active() { return ActiveList(); }

void Renderer::Register() {
  if (activeIndex_ >= 0) return;
  auto& list = ActiveList();
  activeIndex_ = static_cast<int>(list.size());
  sequence_ = NextSequence();
  list.push_back(this);
}

void Renderer::Unregister() {
  if (activeIndex_ < 0) return;
  auto& list = ActiveList();
  Renderer* last = list.back();
  // The last entry fills the gap: removing A from [A, B, C] leaves [C, B], with C's index now 0.
  list[activeIndex_] = last;
  last->activeIndex_ = activeIndex_;
  list.pop_back();
  // Must come after the index update above, which writes to this very object when it is the last
  // entry.
  activeIndex_ = -1;
}

void Renderer::LoadMaterial(const TemplateFields& fields) {
  std::string path = fields.GetString("material");
  // With no path, or one that fails to load, the current material stays.
  if (path.empty()) return;
  if (auto loaded = Resources::Load<Material>(path))
    material_ = *loaded;
  else
    Debug::LogError(fields.source() + ": " + fields.type() + " material \"" + path + "\" not found");
}

}  // namespace bw::engine
