// Keeps a UI text in the current language: remembers the text's key (and the
// format arguments set by code) and shows the translation again whenever the
// language changes.
#pragma once

#include <string>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class Text;
}  // namespace bw::engine

namespace bw {

class LangProxy : public engine::Component {
 public:
  std::string key;                     // set in the template; may be empty
  std::string langKey;                 // the key in use
  std::vector<std::string> langValue;  // format arguments, already written as text
  // langKey is shown as a format of langValue. The arguments are kept while
  // unused, so a text that goes back and forth reuses their buffers.
  bool isFormat = false;
  bool isDynamic = false;  // the text was set by code
  engine::Text* txt = nullptr;

  // Shows langKey (formatted with langValue when set) in the current language.
  void Show();
  void OnLangChange(Payload objs);

  void Awake() override;
  void OnDestroy() override;

  // Template field: "key".
  void Load(const engine::TemplateFields& fields);

 private:
  MsgSubscriptions subs_;
};

}  // namespace bw
