/*
 * Draws one quad over the node's rectangle from the sprite's texture, and lets a template set the
 * texture and the part shown.
 */
#include "engine/ui/raw_image.h"

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/template/template_fields.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

void RawImage::Populate(UiQuadSink& sink) {
  sink.AddRect(rectTransform().rect(), uvRect_.min(), uvRect_.max(), drawColor(), {texture_.get(), nullptr});
}

void RawImage::Load(const TemplateFields& fields) {
  LoadGraphic(fields);
  if (fields.Has("texture")) {
    std::string path = fields.GetString("texture");
    texture_ = Resources::Load<Sprite>(path);
    // An empty path that loads nothing passes without a warning.
    if (!texture_ && !path.empty())
      Debug::LogWarning(fields.source() + ": RawImage texture \"" + path + "\" not found");
  }
  std::vector<float> uv = fields.GetFloatList("uvRect");
  // A list of [0.5, 0, 0.5, 1] shows the right half, uv (0.5, 0) to (1, 1).
  if (uv.size() == 4)
    uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
  else if (fields.Has("uvRect"))
    Debug::LogWarning(fields.source() + ": RawImage.uvRect needs [x, y, w, h], default kept");
}

}  // namespace bw::engine
