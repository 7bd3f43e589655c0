// A UI text that counts up or down to a number: small changes and the first
// number after it is shown jump, larger ones count over animTime.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class Text;
}  // namespace bw::engine

namespace bw {

class AnimText : public engine::Component {
 public:
  void SetHeadStr(std::string head) { headStr = std::move(head); }
  void SetAnimTime(float time) { animTime = time; }
  void SetTarget(int32_t v);

  // Template fields: "headStr", "animTime", "skipNumLimit".
  void Load(const engine::TemplateFields& fields);
  void Awake() override;
  void Update() override;
  void OnDisable() override { skipAnim = true; }

  std::string headStr;
  float animTime = 0.5f;
  float curAnimTime = 0.0f;
  int32_t targetValue = 0;
  int32_t curValue = 0;
  int32_t lastValue = 0;
  bool skipAnim = true;
  int32_t skipNumLimit = 3;

 private:
  void Show();

  engine::Text* text_ = nullptr;
};

}  // namespace bw
