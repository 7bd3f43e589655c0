// One day cell of the sign-in calendar: the day, its cash, and the claim
// button, the lock or the claimed mark, by the day's state.
#pragma once

#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace bw::engine

namespace bw {

class SignInfo;

class SignItemView {
 public:
  explicit SignItemView(engine::GameObject* go);

  engine::GameObject* signGo = nullptr;
  SignInfo* signInfo = nullptr;
  engine::Image* imgGet = nullptr;
  engine::Button* btnCanGet = nullptr;
  engine::Button* btnLock = nullptr;
  engine::Text* txtDay = nullptr;
  engine::Text* txtReward = nullptr;

  void SetData(SignInfo* info);
  void Refresh();
  // Forgets the day and hides the cell.
  void ClearData();
  void OnGetClick();
  void OnLockClick() {}

 private:
  ButtonBindings buttons_;
};

}  // namespace bw
