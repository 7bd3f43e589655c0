// The settings: music, sound effects and vibration switches, and one button
// per language the game has texts in. The switches show what SettingsMgr
// holds; a press goes through the actions layer and redraws them. A language
// press changes every text on screen at once (the language proxies follow).
#pragma once

#include <cstdint>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Transform;
}  // namespace bw::engine

namespace bw {

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
 public:
  struct LanguageButton {
    int32_t language = 0;
    engine::Button* button = nullptr;
  };

  engine::Button* btnClose = nullptr;
  engine::Button* btnMusic = nullptr;
  engine::Button* btnSound = nullptr;
  engine::Button* btnVibration = nullptr;
  engine::Transform* langParent = nullptr;
  // The template of one language button, laid out in the grid langParent.
  static constexpr const char* kLanguageTemplate = "ui/Prefab/SettingLanguage";

  std::vector<LanguageButton> langButtons;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  // The switches and the language buttons as the settings stand now.
  void Refresh();

 private:
  void MakeLanguageButtons();
  void OnLangChange(Payload) { Refresh(); }

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
