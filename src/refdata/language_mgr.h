// The language the texts are shown in: the saved choice, else the device language, else
// English. Languages are the platform's system-language numbers, which is what is saved.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"

namespace bw {

class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  static constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";
  static constexpr int32_t kEnglish = 10;
  static constexpr int32_t kChineseSimplified = 40;
  // The platform's number for Chinese without a variant.
  static constexpr int32_t kChinese = 6;

  // The language of a locale tag ("de-DE" is German, "zh-TW" traditional Chinese, a
  // bare "zh" the platform's plain Chinese); languages without texts here read English.
  static int32_t LanguageOfLocaleTag(std::string_view tag);

  void Init();

  int32_t CurLang() const { return curLang; }
  // Stores, saves "CurLanguage" and sends SendType::LangChange.
  void SetCurLang(int32_t value);
  void SwitchLanguage(int32_t language) { SetCurLang(language); }
  // Whether the game has texts in the language of that platform number.
  static bool IsSupported(int32_t language);

  // Supported languages and their display names, in menu order.
  std::vector<std::pair<int32_t, std::string_view>> languageDic;

 private:
  friend class Singleton<LanguageMgr>;
  LanguageMgr() = default;

  int32_t curLang = kEnglish;
};

}  // namespace bw
