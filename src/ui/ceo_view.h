// One entry of the CEO window: a CEO's portrait, level, name, skill lines and
// level-up button, over a lock cover while the CEO is not hired. It keeps no
// state of its own: every text is read from its CEOInfo when refreshed.
#pragma once

#include <string>

#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class CEOInfo;

class CEOView {
 public:
  explicit CEOView(engine::GameObject* root);

  engine::GameObject* go = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtLv = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtCost = nullptr;
  engine::Button* btnUpgrade = nullptr;
  engine::Image* imgLock = nullptr;
  const CEOInfo* ceoInfo = nullptr;

  void SetData(const CEOInfo& info);
  void Refresh();
  // The level-up button shows for a hired CEO below the top level; whether the
  // player can pay is checked on the press.
  void RefreshButton();
  void OnUpgradeClick();
  void Clear();

  // The skill lines of a CEO at its level, each line ending in a line break.
  static std::string SkillText(const CEOInfo& info);

 private:
  ButtonBindings buttons_;
};

}  // namespace bw
