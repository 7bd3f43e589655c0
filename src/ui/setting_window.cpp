/*
 * Draws the settings and passes presses on without keeping a copy of any value. InitCtrl finds the
 * switches and builds the language buttons, InitMsg binds them, and Refresh redraws everything
 * from SettingsMgr and LanguageMgr. A switch press redraws directly after the action, whereas a
 * language press relies on the LangChange message to do so.
 */
#include "ui/setting_window.h"

#include <string>

#include "actions/settings_actions.h"
#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/settings_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_language.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

// The first two colours belong to the switches, the last two to the language buttons.
constexpr engine::Color kOn{0.35f, 0.78f, 0.3f, 1.0f};
constexpr engine::Color kOff{0.62f, 0.65f, 0.72f, 1.0f};
constexpr engine::Color kChosen{1.0f, 0.62f, 0.2f, 1.0f};
constexpr engine::Color kOther{0.13f, 0.16f, 0.28f, 1.0f};
// How far the knob sits from the switch's centre, left for off, right for on.
constexpr float kKnobOffset = 38.0f;
// The word sits on the side away from the knob, so the two do not overlap.
constexpr float kTextOffset = 32.0f;

// The pill turns green with its knob on the right when on, grey on the left when off.
void ShowSwitch(engine::Button* button, bool on) {
  if (!button) return;
  engine::GameObject* go = &button->gameObject();
  UiUtil::SetRGB(go->GetComponent<engine::Image>(), on ? kOn : kOff);
  if (auto* knob = Util::GetChildControl<engine::RectTransform>(go, "imgKnob"))
    knob->SetAnchoredPosition({on ? kKnobOffset : -kKnobOffset, knob->anchoredPosition().y});
  if (auto* state = Util::GetChildControl<engine::Text>(go, "txtState")) {
    auto& place = engine::RectTransform::Of(state->gameObject());
    place.SetAnchoredPosition({on ? -kTextOffset : kTextOffset, place.anchoredPosition().y});
    UiUtil::SetText(state, on ? "On" : "Off");
  }
}

// Takes the value in force now and asks for its opposite, so callers pass the current setting and
// not the wanted one.
void Toggle(actions::SettingSwitch which, bool now) { actions::SetSetting(which, !now); }

}  // namespace

void SettingWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  btnMusic = Util::GetChildControl<engine::Button>(go, "Root/BG/Music/btnSwitch");
  btnSound = Util::GetChildControl<engine::Button>(go, "Root/BG/Sound/btnSwitch");
  btnVibration = Util::GetChildControl<engine::Button>(go, "Root/BG/Vibration/btnSwitch");
  langParent = Util::GetChildControl<engine::Transform>(go, "Root/BG/Language/langs");
  // Must follow the lookup of langParent, which the copies are placed under.
  MakeLanguageButtons();
}

// Named by the language's number ("lang15"), so each has a path of its own.
void SettingWindow::MakeLanguageButtons() {
  auto buttonTemplate = engine::Resources::Load<engine::ObjectTemplate>(kLanguageTemplate);
  // With the template or the grid missing, the error is logged and langButtons stays empty; the
  // switches go on working, since the loops over the list simply do nothing.
  if (!buttonTemplate || !langParent) {
    engine::Debug::LogError(std::string("SettingWindow: no language button to copy (") + kLanguageTemplate +
                            ")");
    return;
  }
  for (const auto& [language, name] : LanguageMgr::Instance().languageDic) {
    // Languages in the dictionary without translations get no button.
    if (!RefLanguage::HasTranslations(language)) continue;
    engine::GameObject* copy = engine::Instantiate(*buttonTemplate, langParent);
    copy->SetName("lang" + engine::ToText(language));
    UiUtil::SetPlainText(Util::GetChildControl<engine::Text>(copy, "Text"), std::string(name));
    // The entry ties the number to its button for both the click handler and the highlight. The
    // button may be null if the template has none, which Refresh checks for.
    langButtons.push_back({language, copy->GetComponent<engine::Button>()});
  }
}

void SettingWindow::OnPreOpen() { Refresh(); }

void SettingWindow::InitMsg() {
  SettingsMgr& settings = SettingsMgr::Instance();
  buttons_.Add(btnClose, [this] { CloseWindow(); });
  // The setting is read when the button is pressed, not when it is bound, so repeated presses
  // alternate. The redraw comes after the action so that it shows what the manager holds then.
  buttons_.Add(btnMusic, [this, &settings] {
    Toggle(actions::SettingSwitch::Music, settings.OpenMusic());
    Refresh();
  });
  buttons_.Add(btnSound, [this, &settings] {
    Toggle(actions::SettingSwitch::Sound, settings.OpenSound());
    Refresh();
  });
  buttons_.Add(btnVibration, [this, &settings] {
    Toggle(actions::SettingSwitch::Vibration, settings.OpenVirate());
    Refresh();
  });
  // Needs the list made by InitCtrl. Each handler keeps its own copy of the language number and
  // not a reference to the loop's entry.
  for (const LanguageButton& entry : langButtons)
    buttons_.Add(entry.button, [language = entry.language] { actions::ChooseLanguage(language); });
  subs_.Add<&SettingWindow::OnLangChange>(SendType::LangChange, this);
}

void SettingWindow::ClearMsg() {
  buttons_.Clear();
  subs_.Clear();
}

// Reads everything afresh, so it can be called at any time after InitCtrl, also when a setting was
// changed elsewhere.
void SettingWindow::Refresh() {
  const SettingsMgr& settings = SettingsMgr::Instance();
  ShowSwitch(btnMusic, settings.OpenMusic());
  ShowSwitch(btnSound, settings.OpenSound());
  ShowSwitch(btnVibration, settings.OpenVirate());
  // Every language button is recoloured, which also takes the highlight off the one chosen before.
  const int32_t current = LanguageMgr::Instance().CurLang();
  for (const LanguageButton& entry : langButtons)
    if (entry.button)
      UiUtil::SetRGB(entry.button->gameObject().GetComponent<engine::Image>(),
                     entry.language == current ? kChosen : kOther);
}

}  // namespace bw
