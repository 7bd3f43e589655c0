/*
 * Keeps a scene label's text, style and sprites, and a global list of the enabled labels that the
 * draw list goes through each time it is built. Changes that move glyphs set a dirty flag, and the
 * layout is rebuilt on the next request. Colour and outline are read only at drawing time, so
 * fading a label never lays it out again.
 */
#include "engine/ui/text_label.h"

#include <algorithm>
#include <array>

#include "engine/font/font.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/template/template_fields.h"
#include "engine/ui/enum_field.h"
#include "engine/ui/text_anchor_field.h"

namespace bw::engine {

namespace {

// Allocated once and never freed, so a label destroyed during static destruction can still remove
// itself from a live list.
std::vector<TextLabel*>& ActiveList() {
  static auto* list = new std::vector<TextLabel*>();
  return *list;
}

}  // namespace

TextLabel::TextLabel() : font_(Resources::Load<Font>(Font::kDefaultPath)) {}
// Erasing does nothing when the label is absent, so this is harmless after OnDisable and leaves no
// dangling pointer if that was not called.
TextLabel::~TextLabel() { std::erase(ActiveList(), this); }

const std::vector<TextLabel*>& TextLabel::Active() { return ActiveList(); }

void TextLabel::OnEnable() {
  auto& list = ActiveList();
  // The search keeps a label from being listed, and so drawn, twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void TextLabel::OnDisable() { std::erase(ActiveList(), this); }

void TextLabel::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void TextLabel::SetFontSize(float size) {
  fontSize_ = std::max(0.0f, size);
  dirty_ = true;
}

void TextLabel::SetSize(Vector2 size) {
  size_ = size;
  dirty_ = true;
}

void TextLabel::SetAlignment(TextAnchor a) {
  alignment_ = a;
  dirty_ = true;
}

void TextLabel::SetSprites(std::vector<std::shared_ptr<const Sprite>> sprites) {
  sprites_ = std::move(sprites);
  dirty_ = true;
}

void TextLabel::SetOutline(Color color, float width) {
  outline_ = color;
  // In ems, at most half an em. No dirty flag: the rim reuses the glyph positions already laid
  // out.
  outlineWidth_ = std::clamp(width, 0.0f, 0.5f);
}

const TextLayout& TextLabel::layout() const {
  if (!dirty_) return layout_;
  dirty_ = false;
  spriteAspects_.clear();
  // One entry per sprite, in the same order, so that index N here matches <sprite=N>. A missing
  // sprite or one without height counts as square, which also avoids dividing by zero.
  for (const auto& s : sprites_)
    spriteAspects_.push_back(s && s->height > 0 ? s->size().x / s->size().y : 1.0f);
  TextLayoutSettings settings;
  settings.font = font_.get();
  settings.fontSize = fontSize_;
  settings.alignment = alignment_;
  settings.wrap = size_.x > 0.0f;
  settings.inlineSprites = true;
  settings.spriteAspects = spriteAspects_;
  // The box is centred on the node: size (4, 2) starts at (-2, -1). With size zero it shrinks to
  // the origin, and wrapping is off because there is no width to wrap at.
  layout_.Build(text_, settings, {-size_.x * 0.5f, -size_.y * 0.5f}, size_);
  return layout_;
}

void TextLabel::Load(const TemplateFields& fields) {
  text_ = fields.GetString("text", text_);
  if (fields.Has("font")) {
    std::string path = fields.GetString("font");
    if (auto font = Resources::Load<Font>(path))
      font_ = font;
    else
      Debug::LogWarning(fields.source() + ": TextLabel font \"" + path + "\" not found, default used");
  }
  fontSize_ = std::max(0.0f, fields.GetFloat("fontSize", fontSize_));
  color_ = fields.GetColor("color", color_);
  size_ = fields.GetVector2("size", size_);
  alignment_ = ReadTextAnchorField(fields, "alignment", alignment_);
  for (const std::string& path : fields.GetStringList("sprites")) {
    auto sprite = Resources::Load<Sprite>(path);
    if (!sprite) Debug::LogWarning(fields.source() + ": TextLabel sprite \"" + path + "\" not found");
    // A sprite that wasn't found is still added, as null, so the ones after it keep their numbers
    // in the text's tags; AddTextQuads skips it.
    sprites_.push_back(std::move(sprite));
  }
  // The lower bound matters: AddTextQuads divides by this size.
  rasterSize_ = std::clamp(fields.GetInt("rasterSize", rasterSize_), 4, 256);
  outline_ = fields.GetColor("outline", outline_);
  outlineWidth_ = std::clamp(fields.GetFloat("outlineWidth", outlineWidth_), 0.0f, 0.5f);
  dirty_ = true;
}

}  // namespace bw::engine
