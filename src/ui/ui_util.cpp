#include "ui/ui_util.h"

#include "actions/action_result.h"
#include "core/local_asset_mgr.h"
#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_language.h"
#include "scene/game_sounds.h"
#include "ui/lang_proxy.h"
#include "ui/zub_msg_tip_window.h"

namespace bw {

namespace {

LangProxy* ProxyOf(engine::Text* text, std::string_view key) {
  LangProxy* proxy = Util::AddMissingComponent<LangProxy>(text);
  proxy->langKey = std::string(key);
  proxy->isDynamic = true;
  return proxy;
}

}  // namespace

void UiUtil::SetText(engine::Text* text, std::string_view key) {
  if (!text) return;
  // Copied first: key may be the proxy's own langKey, which is about to be replaced.
  const std::string k(key);
  ProxyOf(text, k)->langValue.reset();
  text->SetText(RefLanguage::GetValue(k));
}

void UiUtil::SetTextFormat(engine::Text* text, std::string_view key, std::span<const std::string> args) {
  if (!text) return;
  // Copied first: key and args may be the proxy's own.
  const std::string k(key);
  std::vector<std::string> values(args.begin(), args.end());
  std::string shown = engine::FormatTexts(RefLanguage::GetValue(k), values);
  ProxyOf(text, k)->langValue = std::move(values);
  text->SetText(std::move(shown));
}

void UiUtil::SetText(engine::Text* text, const engine::DateTime& date) {
  if (!text) return;
  engine::CivilDate d = date.Civil();
  SetPlainText(text, engine::Format("{0}-{1}-{2}", d.year, d.month, d.day));
}

void UiUtil::SetPlainText(engine::Text* text, std::string shown) {
  if (!text) return;
  // A proxy from an earlier key would put that key back at the next language change.
  if (LangProxy* proxy = text->gameObject().GetComponent<LangProxy>()) {
    proxy->langKey = shown;
    proxy->langValue.reset();
  }
  text->SetText(std::move(shown));
}

void UiUtil::SetSprite(engine::Image* image, std::string_view spriteName, std::string_view atlasName,
                       bool setNative) {
  if (!image) return;
  auto sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
  if (!sprite)
    engine::Debug::LogError("Sprite is null " + std::string(atlasName) + "/" + std::string(spriteName));
  image->SetSprite(sprite);
  if (setNative) image->SetNativeSize();
}

engine::EventTrigger::Callback::Id UiUtil::AddListener(
    engine::EventTrigger* trigger, engine::EventTriggerType type,
    std::function<void(engine::PointerEventData&)> handler) {
  return trigger ? trigger->AddListener(type, std::move(handler)) : 0;
}

void UiUtil::RemoveListener(engine::EventTrigger* trigger, engine::EventTriggerType type,
                            engine::EventTrigger::Callback::Id id) {
  if (trigger) trigger->RemoveListener(type, id);
}

void UiUtil::ShowRefusal(const actions::ActionResult& result) {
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
  color.a = graphic->color().a;
  graphic->SetColor(color);
}

}  // namespace bw
