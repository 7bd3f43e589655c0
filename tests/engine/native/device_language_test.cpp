// The desktop's language from the environment: which variable counts, what names
// none, and how a locale name becomes a tag.
#include "engine/native/device_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log/debug.h"

namespace bw::engine {
namespace {

using Variables = std::map<std::string, std::string>;

// Stands in for the environment: a missing variable gives null, as getenv does, and an empty one
// gives an empty string. The returned pointers point into the map, which outlives the call.
std::string TagOf(const Variables& variables) {
  return DeviceLanguage::LocaleTag([&variables](const char* name) -> const char* {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  });
}

TEST(DeviceLanguageTest, TheFirstVariableThatNamesALanguageCounts) {
  struct Case {
    const char* name;
    Variables variables;
    const char* tag;
  };
  // The order tried is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Empty values, C and POSIX pass the
  // turn on, and LANGUAGE may hold a list split by colons: "::C:tr_TR" skips two empty entries and
  // C, then gives tr-TR.
  const Case cases[] = {
      {"nothing set", {}, ""},
      {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de-DE"},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr-FR"},
      {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "fr_FR"}}, "es-ES"},
      {"LANGUAGE over all", {{"LANGUAGE", "pt_BR"}, {"LC_ALL", "es_ES"}, {"LANG", "de_DE"}}, "pt-BR"},
      {"empty goes on", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "it_IT"}}, "it-IT"},
      {"C goes on", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "ja-JP"},
      {"C with a codeset goes on", {{"LC_ALL", "C.UTF-8"}, {"LANG", "ko_KR"}}, "ko-KR"},
      {"POSIX goes on", {{"LC_MESSAGES", "POSIX"}, {"LANG", "ru_RU"}}, "ru-RU"},
      {"only C", {{"LC_ALL", "C"}, {"LANG", "POSIX"}}, ""},
      {"a list: the first entry", {{"LANGUAGE", "fr_CA:fr:en"}}, "fr-CA"},
      {"a list: empty and C entries skipped", {{"LANGUAGE", "::C:tr_TR"}}, "tr-TR"},
      {"a list of nothing goes on", {{"LANGUAGE", ":C:"}, {"LANG", "vi_VN"}}, "vi-VN"},
      {"codeset and modifier dropped", {{"LANG", "de_DE.UTF-8@euro"}}, "de-DE"},
      {"modifier alone dropped", {{"LANG", "de_DE@euro"}}, "de-DE"},
      {"language only", {{"LANG", "th"}}, "th"},
      {"case put right", {{"LANG", "ZH_tw"}}, "zh-TW"},
      {"hyphens read too", {{"LANGUAGE", "zh-Hant-TW"}}, "zh-Hant-TW"},
      {"a script without a region", {{"LANG", "zh_hans"}}, "zh-Hans"},
      {"a numeric region", {{"LANG", "es_419.UTF-8"}}, "es-419"},
      {"a three-letter language", {{"LANG", "fil_PH"}}, "fil-PH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TagOf(c.variables), c.tag);
  }
}

TEST(DeviceLanguageTest, AnUnreadableValueIsLoggedAndTheNextOneCounts) {
  // Each value breaks the locale form in its own way, such as digits for a language, a region of
  // three letters, or an empty part after the underscore. A list like "en_US:de" is refused here
  // because it stands in LC_ALL and not in LANGUAGE.
  const char* unreadable[] = {"12_DE", "d_DE", "de_DEU", "de_DE_AT", "de__DE", "de_", "en_US:de", "deutsch"};
  for (const char* value : unreadable) {
    SCOPED_TRACE(value);
    // Entries from the previous value would otherwise stay in the log while this one is checked.
    Debug::ClearEntries();
    EXPECT_EQ(TagOf({{"LC_ALL", value}, {"LANG", "id_ID"}}), "id-ID");
    EXPECT_TRUE(
        Debug::Contains(LogLevel::Warning, std::string("LC_ALL: \"") + value + "\" names no language"));
  }
  Debug::ClearEntries();
  // Within a list a bad entry gives way to the next one, and the warning quotes only that entry,
  // not the whole value.
  EXPECT_EQ(TagOf({{"LANGUAGE", "x1:de"}}), "de");
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "LANGUAGE: \"x1\" names no language"));
}

}  // namespace
}  // namespace bw::engine
