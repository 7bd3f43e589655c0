/*
 * Chooses the display language at start-up and turns locale tags into platform language numbers.
 * Init fills the menu list, takes the saved number if the key exists and otherwise asks the device
 * hook, then hands the result to SetCurLang, which stores, saves and announces it.
 * LanguageOfLocaleTag touches none of that state.
 */
#include "refdata/language_mgr.h"

#include <algorithm>
#include <array>

#include "core/local_save.h"
#include "core/send.h"
#include "refdata/refdata_hooks.h"

namespace bw {

namespace {

// The platform's numbers of the languages with texts, by their ISO 639 code.
constexpr std::pair<std::string_view, int32_t> kLanguageCodes[] = {
    {"en", LanguageMgr::kEnglish},
    {"de", 15},
    {"es", 34},
    {"fr", 14},
    {"id", 20},
    {"it", 21},
    {"ja", 22},
    {"ko", 23},
    {"pt", 28},
    {"ru", 30},
    {"th", 36},
    {"tr", 37},
    {"vi", 39},
};
constexpr int32_t kChineseTraditional = 41;

// The languages with texts and their names in the menu, in menu order.
constexpr std::array<std::pair<int32_t, std::string_view>, 15> kLanguages = {{
    {10, "English"},
    {40, "简体中文"},
    {41, "繁體中文"},
    {15, "Deutsch"},
    {34, "Español"},
    {14, "français"},
    {20, "Bahasa Indonesia"},
    {21, "Italiano"},
    {22, "日本語"},
    {23, "한국인"},
    {28, "português"},
    {30, "русский"},
    {36, "ไทย"},
    {37, "Türk"},
    {39, "Tiếng Việt"},
}};

// Chinese is told apart by its script, else by where it is written.
int32_t ChineseOfSubtags(std::string_view subtags) {
  std::string_view script, region;
  // Four-letter parts count as the script and others as the region, a later part replacing an
  // earlier one: "Hant-HK" gives script "Hant" and region "HK".
  while (!subtags.empty()) {
    size_t end = subtags.find('-');
    std::string_view part = subtags.substr(0, end);
    (part.size() == 4 ? script : region) = part;
    subtags = end == std::string_view::npos ? std::string_view() : subtags.substr(end + 1);
  }
  // The script is tested first, so "Hans-TW" is simplified although its region alone would give
  // traditional.
  if (script == "Hant") return kChineseTraditional;
  if (script == "Hans") return LanguageMgr::kChineseSimplified;
  if (region == "TW" || region == "HK" || region == "MO") return kChineseTraditional;
  if (region == "CN" || region == "SG") return LanguageMgr::kChineseSimplified;
  return LanguageMgr::kChinese;
}

}  // namespace

int32_t LanguageMgr::LanguageOfLocaleTag(std::string_view tag) {
  size_t end = tag.find('-');
  std::string_view language = tag.substr(0, end);
  if (language == "zh") return ChineseOfSubtags(end == std::string_view::npos ? "" : tag.substr(end + 1));
  for (const auto& [code, number] : kLanguageCodes)
    if (code == language) return number;
  return kEnglish;
}

void LanguageMgr::Init() {
  languageDic.assign(kLanguages.begin(), kLanguages.end());
  int32_t language = kEnglish;
  if (LocalSave::HasKey(CUR_LANGUAGE_KEY)) {
    language = LocalSave::GetInt(CUR_LANGUAGE_KEY, kEnglish);
  } else {
    language = RefDataHooks::deviceLanguage ? RefDataHooks::deviceLanguage() : kEnglish;
    // Plain Chinese (6) is not in kLanguages, so without this step the check below would turn it
    // into English.
    if (language == kChinese) language = kChineseSimplified;
    if (!IsSupported(language)) language = kEnglish;
  }
  SetCurLang(language);
}

// curLang is set before the message goes out, so a receiver that asks CurLang gets the new value.
// Init comes through here too, so a language taken from the device is saved like a chosen one.
void LanguageMgr::SetCurLang(int32_t value) {
  curLang = value;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, value);
  Send::SendMsg(SendType::LangChange);
}

bool LanguageMgr::IsSupported(int32_t language) {
  return std::any_of(kLanguages.begin(), kLanguages.end(),
                     [language](const auto& entry) { return entry.first == language; });
}

}  // namespace bw
