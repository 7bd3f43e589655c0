#include "ui/lang_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/ui/text.h"
#include "ui/ui_util.h"

namespace bw {

void LangProxy::Show() {
  if (!txt) return;
  if (isFormat)
    UiUtil::SetTextFormat(txt, langKey, langValue);
  else
    UiUtil::SetText(txt, langKey);
}

void LangProxy::OnLangChange(Payload) { Show(); }

void LangProxy::Awake() {
  txt = gameObject().GetComponent<engine::Text>();
  if (!txt) return;
  if (!isDynamic) langKey = key.empty() ? txt->text() : key;
  // A text set by code while its object was hidden shows its key again too, in
  // case the language changed in between.
  Show();
  subs_.Add<&LangProxy::OnLangChange>(SendType::LangChange, this);
}

void LangProxy::OnDestroy() { subs_.Clear(); }

void LangProxy::Load(const engine::TemplateFields& fields) { key = fields.GetString("key", key); }

}  // namespace bw
