/*
 * Picks the text language at start-up and keeps later choices. Init fills the supported list
 * first, because the check of a device language reads it, then hands the result to SetCurLang, so
 * even a default is saved and announced.
 */
#include "refdata/language_mgr.h"

#include <algorithm>

#include "core/local_save.h"
#include "core/send.h"

namespace bw {

namespace {

std::function<int32_t()>& DeviceLanguageSource() {
  static std::function<int32_t()> source;
  return source;
}

}  // namespace

// Matters only when called before Init, and then only while no language is saved.
void LanguageMgr::SetDeviceLanguageSource(std::function<int32_t()> source) {
  DeviceLanguageSource() = std::move(source);
}

void LanguageMgr::Init() {
  languageDic = {
      {10, "English"},   {40, "简体中文"},         {41, "繁體中文"}, {15, "Deutsch"}, {34, "Español"},
      {14, "français"},  {20, "Bahasa Indonesia"}, {21, "Italiano"}, {22, "日本語"},  {23, "한국인"},
      {28, "português"}, {30, "русский"},          {36, "ไทย"},      {37, "Türk"},    {39, "Tiếng Việt"},
  };
  int32_t language = kEnglish;
  if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
    language = LocalSave::GetInt(CUR_LANGUAGE_KEY, kEnglish);
  } else {
    const auto& source = DeviceLanguageSource();
    language = source ? source() : kEnglish;
    // Number 6 is not in the list, so without this mapping to 40 such a device would fall back to
    // English.
    if (language == kChinese) language = kChineseSimplified;
    if (!IsSupported(language)) language = kEnglish;
  }
  SetCurLang(language);
}

void LanguageMgr::SetCurLang(int32_t value) {
  // Set before the message goes out, so a receiver that asks CurLang gets the new language.
  curLang = value;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, value);
  Send::SendMsg(SendType::LangChange);
}

bool LanguageMgr::IsSupported(int32_t language) const {
  return std::any_of(languageDic.begin(), languageDic.end(),
                     [language](const auto& entry) { return entry.first == language; });
}

}  // namespace bw
