// The UI half of the game's small helpers (the rest is core's Util): texts
// shown through their language proxy, sprites by atlas and name, event-trigger
// listeners, colour and alpha setters.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/format.h"
#include "engine/time/date_time.h"
#include "engine/ui/event_trigger.h"

namespace bw::engine {
class Graphic;
class GridLayoutGroup;
class RectTransform;
class Image;
class Text;
}  // namespace bw::engine

namespace bw::actions {
struct ActionResult;
}

namespace bw {

class UiUtil {
 public:
  // Attaches (or reuses) the text's LangProxy, remembers the key, marks it set
  // by code and shows the key's translation.
  static void SetText(engine::Text* text, std::string_view key);
  // The same with the translation used as a format for the arguments
  // (already written as text), which a language change formats again.
  static void SetTextFormat(engine::Text* text, std::string_view key, std::span<const std::string> args);
  template <typename... Args>
  static void SetTextFormatArgs(engine::Text* text, std::string_view key, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{engine::format_detail::ArgText(args)...};
    SetTextFormat(text, key, texts);
  }
  // "{0}-{1}-{2}" of year, month and day, without leading zeros.
  static void SetText(engine::Text* text, const engine::DateTime& date);
  // A text that needs no translation (a number, a clock); a key the text showed
  // before is dropped, so a language change does not bring it back.
  static void SetPlainText(engine::Text* text, std::string_view shown);

  // Loads "Atlas/{atlasName}/{spriteName}"; logs "Sprite is null " + atlasName +
  // "/" + spriteName when missing and assigns the result either way; with
  // setNative the image takes the sprite's size.
  static void SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName,
                        bool setNative = false);

  // A handler for one pointer event kind on an event trigger (the entry is
  // created when missing); the id removes it again.
  static engine::EventTrigger::Callback::Id AddListener(
      engine::EventTrigger* trigger, engine::EventTriggerType type,
      std::function<void(engine::PointerEventData&)> handler);
  static void RemoveListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                             engine::EventTrigger::Callback::Id id);

  // A refused player action shows the control's refusal ("Not much diamonds")
  // as a toast; other answers, and a refusal without a text, show nothing.
  static void ShowRefusal(const actions::ActionResult& result);

  // A one-column grid made exactly as tall as `rows` of its cells with their spacing.
  static void SetColumnHeight(engine::RectTransform* column, const engine::GridLayoutGroup* grid,
                              int32_t rows);

  // The colour's alpha of an image, text or raw image.
  static void SetAlpha(engine::Graphic* graphic, float a);
  // The colour's red, green and blue, keeping its alpha.
  static void SetRGB(engine::Graphic* graphic, engine::Color color);
};

}  // namespace bw
