// How a surface is drawn: colour, texture with per-property offset and scale
// ("_MainTex"), the render queue that orders drawing, and additive blending. Material is a handle:
// copies name the same material, and a change through any copy shows on every
// renderer that uses it (the conveyor scrolls its shared texture this way).
// Clone() makes an independent material. A default-constructed handle names no
// material; it reads as plain white and ignores changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace bw::engine {

class Material {
 public:
  static constexpr int kGeometryQueue = 2000;
  // Queues from here on are drawn back to front, after the opaque ones, with blending.
  static constexpr int kTransparentQueue = 3000;
  static constexpr std::string_view kMainTex = "_MainTex";

  Material() = default;
  // A new white material.
  static Material Create(std::string name);
  // "<path>.json": {"color", "texture", "offset", "scale", "renderQueue", "additive"}; null
  // and quiet when missing, null with an error line when unreadable.
  static std::shared_ptr<const Material> LoadResource(std::string_view path);
  // Null handle after logging when the text is no JSON object; bad fields keep
  // their defaults with a warning.
  static Material Parse(std::string_view json, std::string_view name);

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Material& o) const { return state_ == o.state_; }
  Material Clone() const;
  // 0 for no material; unique per material for the life of the process.
  uint32_t id() const;

  const std::string& name() const;
  Color color() const;
  void SetColor(Color color);
  // Resource path of the main texture; empty for none.
  const std::string& mainTexture() const;
  void SetMainTexture(std::string path);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
  int renderQueue() const;
  void SetRenderQueue(int queue);
  bool transparent() const { return renderQueue() >= kTransparentQueue; }
  // Blended by adding its colour (glows, sparks) instead of over what is behind.
  bool additive() const;
  void SetAdditive(bool additive);

 private:
  struct TextureSlot {
    std::string property;
    Vector2 offset;
    Vector2 scale{1, 1};
  };
  struct State {
    uint32_t id;
    std::string name;
    Color color = Color::white();
    std::string mainTexture;
    std::vector<TextureSlot> slots;
    int renderQueue = kGeometryQueue;
    bool additive = false;
  };

  explicit Material(std::shared_ptr<State> state) : state_(std::move(state)) {}
  const TextureSlot* FindSlot(std::string_view property) const;
  TextureSlot* Slot(std::string_view property);

  std::shared_ptr<State> state_;
};

}  // namespace bw::engine
