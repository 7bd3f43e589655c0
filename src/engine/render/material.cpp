/*
 * Forwards each call on a handle to the one State its copies share, so a setter's change shows
 * through them all. A handle without a State answers getters with fixed defaults and lets setters
 * fall through. Texture offsets and scales live in a small list of slots keyed by property name,
 * filled only when something is set.
 */
#include "engine/render/material.h"

#include <atomic>

namespace bw::engine {

namespace {

// Counting starts at 1 because id() returns 0 for a handle without a State; the atomic keeps ids
// distinct when several threads create materials.
uint32_t NextMaterialId() {
  static std::atomic<uint32_t> next{1};
  return next++;
}

// Gives the getters that return a reference something to point at when there is no State. It is
// never destroyed, so the reference holds even during shutdown.
const std::string& EmptyText() {
  static const std::string* empty = new std::string();
  return *empty;
}

}  // namespace

Material Material::Create(std::string name) {
  auto state = std::make_shared<State>();
  state->id = NextMaterialId();
  state->name = std::move(name);
  return Material(std::move(state));
}

Material Material::Clone() const {
  if (!state_) return {};
  // Copies every field, slots included, then replaces the copied id so that the two materials stay
  // distinct.
  auto state = std::make_shared<State>(*state_);
  state->id = NextMaterialId();
  return Material(std::move(state));
}

uint32_t Material::id() const { return state_ ? state_->id : 0; }

const std::string& Material::name() const { return state_ ? state_->name : EmptyText(); }

Color Material::color() const { return state_ ? state_->color : Color::white(); }

void Material::SetColor(Color color) {
  if (state_) state_->color = color;
}

const std::string& Material::mainTexture() const { return state_ ? state_->mainTexture : EmptyText(); }

void Material::SetMainTexture(std::string path) {
  if (state_) state_->mainTexture = std::move(path);
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
  if (!state_) return nullptr;
  for (const TextureSlot& s : state_->slots)
    if (s.property == property) return &s;
  return nullptr;
}

Material::TextureSlot* Material::Slot(std::string_view property) {
  if (!state_) return nullptr;
  for (TextureSlot& s : state_->slots)
    if (s.property == property) return &s;
  // A new slot starts at scale 1, so setting only an offset leaves the scale as it read before.
  // The push may move the other slots: a pointer from an earlier call must not be kept.
  state_->slots.push_back({std::string(property), {}, {1, 1}});
  return &state_->slots.back();
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->offset : Vector2{};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (TextureSlot* s = Slot(property)) s->offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->scale : Vector2::one();
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  if (TextureSlot* s = Slot(property)) s->scale = scale;
}

int Material::renderQueue() const { return state_ ? state_->renderQueue : kGeometryQueue; }

bool Material::additive() const { return state_ && state_->additive; }

void Material::SetAdditive(bool additive) {
  if (state_) state_->additive = additive;
}

void Material::SetRenderQueue(int queue) {
  if (state_) state_->renderQueue = queue;
}

}  // namespace bw::engine
