// What the backend draws of the UI in one frame, rebuilt every frame into the
// same buffers (a steady UI allocates nothing).
//
// How a renderer draws it:
//   list.Build();
//   for (const UiBatch& b : list.batches())           // already in drawing order
//     for (const UiQuad& q : list.quads().subspan(b.firstQuad, b.quadCount))
//       draw q: two triangles (corners 0-1-2 and 0-2-3), alpha-blended, no depth write.
// - Screen batches: drawn last, by the UI camera (UICamera), over everything,
//   without depth test. World batches: drawn by every scene camera whose
//   culling mask has the batch's layer, after the scene's transparent objects,
//   with depth test. Corners are world positions either way, so a batch needs
//   only its camera's view and projection.
// - Texture: UiTexture::sprite is a PNG (Sprite::texturePath, loaded once per
//   sprite); UiTexture::atlas is a font's single-channel glyph atlas
//   (GlyphAtlas::pixels(), re-uploaded when version() changes) whose coverage
//   multiplies the colour's alpha; neither means a plain colour. The fragment
//   colour is texture × UiQuad::color (colour already includes canvas-group
//   alpha, tints and the graphic's own colour; straight, not premultiplied).
// - UVs: (0, 0) is the top-left texel of the image, (1, 1) the bottom-right.
// - Clip: a quad with clip >= 0 is drawn only where it lies inside
//   clips()[clip].rect, a rectangle in the plane of the batch's canvas, in that
//   canvas node's local units; canvasToWorld maps those units to world space
//   (invert it, or project worldCorners() to the screen for a scissor box).
//   Quads wholly outside their clip are left out of the list already.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect.h"

namespace bw::engine {

struct Sprite;
class GlyphAtlas;

// A texture a quad samples: a sprite's PNG, a font's glyph atlas (single
// channel coverage that multiplies the colour's alpha), or nothing (plain colour).
struct UiTexture {
  const Sprite* sprite = nullptr;
  const GlyphAtlas* atlas = nullptr;

  constexpr bool operator==(const UiTexture&) const = default;
};

struct UiQuad {
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vector3, 4> corners;
  // Texture coordinates of the corners; (0, 0) is the image's top-left texel.
  std::array<Vector2, 4> uvs;
  Color color;
  UiTexture texture;
  int32_t clip = -1;  // index into clips(), -1 for none
};

// A mask: draw only inside this rectangle of the batch's canvas plane.
struct UiClip {
  Rect rect;                // in the canvas's local units
  Matrix4x4 canvasToWorld;  // the canvas node's world matrix

  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vector3, 4> worldCorners() const {
    return {canvasToWorld.MultiplyPoint3x4({rect.x, rect.y, 0}),
            canvasToWorld.MultiplyPoint3x4({rect.x, rect.yMax(), 0}),
            canvasToWorld.MultiplyPoint3x4({rect.xMax(), rect.yMax(), 0}),
            canvasToWorld.MultiplyPoint3x4({rect.xMax(), rect.y, 0})};
  }
};

enum class UiSpace : uint8_t { Screen, World };

// The quads of one canvas drawing layer (a root canvas, or a nested canvas
// that overrides sorting) or of one world-space text label (TextLabel). World
// batches come first (canvases, then labels), then screen batches by
// sortingOrder (ties in the order their canvases became active).
struct UiBatch {
  UiSpace space = UiSpace::Screen;
  int layer = 0;  // object layer, for the cameras' culling masks
  int sortingOrder = 0;
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

class UiDrawList {
 public:
  // Lays the canvases out, then collects every active canvas and text label.
  void Build();
  void Clear();

  std::span<const UiQuad> quads() const { return quads_; }
  std::span<const UiBatch> batches() const { return batches_; }
  std::span<const UiClip> clips() const { return clips_; }

  // For graphics while they are collected.
  void BeginBatch(UiSpace space, int layer, int sortingOrder);
  int AddClip(const UiClip& clip);
  void AddQuad(const UiQuad& quad);

 private:
  void BuildOnce();
  // One world batch per active text label; returns true.
  bool AddLabels();

  std::vector<UiQuad> quads_;
  std::vector<UiBatch> batches_;
  std::vector<UiClip> clips_;
  std::vector<Matrix4x4> clipInverse_;  // per clip: world to canvas units, for culling
};

}  // namespace bw::engine
