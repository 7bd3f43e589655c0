// The top panel's CEO column: one button that opens the CEO window.
#pragma once

#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class GridLayoutGroup;
class RectTransform;
}  // namespace bw::engine

namespace bw {

class CEOPanelProxy {
 public:
  explicit CEOPanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::RectTransform* rectTr = nullptr;
  engine::Button* btnCEO = nullptr;
  engine::GridLayoutGroup* gridLayout = nullptr;

  // Binds the button and shows the column while the game ships the CEO window.
  void SetData();
  // Unbinds and hides the column.
  void ClearData();

 private:
  ButtonBindings buttons_;
};

}  // namespace bw
