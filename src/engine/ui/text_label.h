// A text floating in the 3D scene (the floating amounts over the belt), drawn
// in its node's x-y plane facing -z, with inline sprites: "<sprite=N> 1.5K"
// shows sprite N of the label's sprite sheet at the text's height. Sizes are
// in the node's local units; the text is centred on the node unless a box
// size is set, in which it wraps and aligns. Animation clips fade it through
// the colour interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/text_layout.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

class Font;
class TemplateFields;

class TextLabel : public Component, public IColorTarget {
 public:
  TextLabel();
  ~TextLabel() override;

  const std::string& text() const { return text_; }
  // Copied into the label's own buffer, which keeps its capacity between texts.
  void SetText(std::string_view text);
  const Font* font() const { return font_.get(); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // Zero: no box, the text sits centred on the node on one line per line feed.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return sprites_; }
  void SetSprites(std::vector<std::shared_ptr<const Sprite>> sprites);
  // A rim around every glyph, so the text reads on any floor; alpha 0 draws
  // none. Its width is in ems; it fades with the text.
  Color outline() const { return outline_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(Color color, float width);
  // Pixels per em the glyphs are drawn at.
  int rasterSize() const { return rasterSize_; }

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  const TextLayout& layout() const;

  // Active and enabled labels, in the order they became so.
  static const std::vector<TextLabel*>& Active();

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: "text", "font", "fontSize", "color", "size" ([w, h]),
  // "alignment" (TextAnchor name), "sprites" (list of sprite paths), "rasterSize",
  // "outline" (colour), "outlineWidth".
  void Load(const TemplateFields& fields);

 private:
  std::string text_;
  std::shared_ptr<const Font> font_;
  float fontSize_ = 1.0f;
  Vector2 size_;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  Color color_ = Color::white();
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  int rasterSize_ = 64;
  Color outline_ = Color::clear();
  float outlineWidth_ = 0.07f;

  mutable TextLayout layout_;
  // The sprites' aspects, kept so that laying out again allocates nothing.
  mutable std::vector<float> spriteAspects_;
  mutable bool dirty_ = true;
};

}  // namespace bw::engine
