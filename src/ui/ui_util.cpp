/*
 * Helpers that fill texts, images and layouts and accept a null control by doing nothing.
 * Localised texts keep their key and arguments in a LangProxy on the same object, so that they can
 * be made again when the language changes. Plain texts and dates go through SetPlainText, which
 * overwrites what such a proxy holds.
 */
#include "ui/ui_util.h"

#include "actions/action_result.h"
#include "core/local_asset_mgr.h"
#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "refdata/ref_language.h"
#include "scene/game_sounds.h"
#include "ui/lang_proxy.h"
#include "ui/zub_msg_tip_window.h"

namespace bw {

namespace {

LangProxy* ProxyOf(engine::Text* text, std::string_view key) {
  LangProxy* proxy = Util::AddMissingComponent<LangProxy>(text);
  // Assigned into the buffer the proxy holds (key may be a view of it): a
  // recycled list cell that shows one key after another stops allocating.
  proxy->langKey.assign(key);
  proxy->isDynamic = true;
  return proxy;
}

}  // namespace

void UiUtil::SetText(engine::Text* text, std::string_view key) {
  if (!text) return;
  LangProxy* proxy = ProxyOf(text, key);
  // A reused text may have been formatted before, so the flag is reset along with the key.
  proxy->isFormat = false;
  // The lookup uses the proxy's own copy of the key, not the caller's view, which may have pointed
  // into the buffer just assigned.
  text->SetText(RefLanguage::GetValueView(proxy->langKey));
}

void UiUtil::SetTextFormat(engine::Text* text, std::string_view key, std::span<const std::string> args) {
  if (!text) return;
  LangProxy* proxy = ProxyOf(text, key);
  // Element by element into the kept arguments (args may be those very strings).
  std::vector<std::string>& values = proxy->langValue;
  // When the caller passes the kept arguments back, as a redraw may do, they are already in place
  // and the copy is skipped.
  if (args.data() != values.data()) {
    values.resize(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) values[i].assign(args[i]);
  }
  proxy->isFormat = true;
  // The UI runs on one thread: one buffer serves every formatted text.
  static std::string shown;
  // The buffer is shared by all calls and the next line appends, so without this the previous text
  // would stay in front.
  shown.clear();
  engine::AppendFormatTexts(shown, RefLanguage::GetValueView(proxy->langKey), values);
  text->SetText(shown);
}

void UiUtil::SetText(engine::Text* text, const engine::DateTime& date) {
  if (!text) return;
  engine::CivilDate d = date.Civil();
  SetPlainText(text, engine::Format("{0}-{1}-{2}", d.year, d.month, d.day));
}

void UiUtil::SetPlainText(engine::Text* text, std::string_view shown) {
  if (!text) return;
  // A proxy from an earlier key would put that key back at the next language change.
  if (LangProxy* proxy = text->gameObject().GetComponent<LangProxy>()) {
    // The shown text itself becomes the key, and isFormat is cleared so that old arguments are not
    // applied to it.
    proxy->langKey.assign(shown);
    proxy->isFormat = false;
  }
  text->SetText(shown);
}

void UiUtil::SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName,
                       bool setNative) {
  if (!image) return;
  auto sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
  if (!sprite)
    engine::Debug::LogError("Sprite is null " + std::string(atlasName) + "/" + std::string(spriteName));
  // Assigned even when the load failed, so the image does not go on showing the sprite of an
  // earlier item.
  image->SetSprite(sprite);
  if (setNative) image->SetNativeSize();
}

engine::EventTrigger::Callback::Id UiUtil::AddListener(
    engine::EventTrigger* trigger, engine::EventTriggerType type,
    std::function<void(engine::PointerEventData&)> handler) {
  // Without a trigger the id is 0 and the handler is dropped.
  return trigger ? trigger->AddListener(type, std::move(handler)) : 0;
}

void UiUtil::RemoveListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                            engine::EventTrigger::Callback::Id id) {
  if (trigger) trigger->RemoveListener(type, id);
}

void UiUtil::ShowRefusal(const actions::ActionResult& result) {
  // Only a refusal that carries a text is announced; any other status, or an empty text, gives
  // neither sound nor toast.
  if (result.status != actions::ActionStatus::Refused || result.text.empty()) return;
  GameSounds::Play(GameSounds::Error);
  if (ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance()) tip->ShowTip(result.text);
}

void UiUtil::SetAlpha(engine::Graphic* graphic, float a) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = a;
  graphic->SetColor(c);
}

void UiUtil::SetRGB(engine::Graphic* graphic, engine::Color color) {
  if (!graphic) return;
  // The graphic keeps its own alpha: opaque red put on a graphic at alpha 0.5 gives red at 0.5.
  color.a = graphic->color().a;
  graphic->SetColor(color);
}

void UiUtil::SetColumnHeight(engine::RectTransform* column, const engine::GridLayoutGroup* grid,
                             int32_t rows) {
  if (!column || !grid) return;
  // Each row counts one cell and one spacing, the last row included: cells of 100 with a spacing
  // of 10 give 330 for three rows, and no rows give 0.
  const float row = grid->cellSize().y + grid->spacing().y;
  column->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, row * static_cast<float>(rows));
}

}  // namespace bw
