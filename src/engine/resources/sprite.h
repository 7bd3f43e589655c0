// A sprite: one PNG under the resource root plus optional metadata, known
// without decoding the image so layout works headless. Metadata lives in a
// sidecar "<name>.json" beside the PNG:
//   {"border": [left, bottom, right, top], "pivot": [x, y]}
// borders in pixels (9-slice), pivot in [0, 1] from the bottom-left corner.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace bw::engine {

struct SpriteBorder {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;

  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;                   // the file name without extension
  std::string path;                   // the resource path it was loaded from
  std::filesystem::path texturePath;  // the PNG file
  int width = 0;                      // pixels
  int height = 0;
  SpriteBorder border;
  Vector2 pivot{0.5f, 0.5f};

  Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  // Resource loader: path + ".png" and its sidecar; empty when the PNG is missing
  // or is not a PNG (the latter is logged).
  static std::shared_ptr<const Sprite> LoadResource(std::string_view path);
};

}  // namespace bw::engine
