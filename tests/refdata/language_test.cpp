/*
 * Checks how the current language is chosen, saved and announced, and how texts are then looked up
 * in it. Init takes the number saved under CurLanguage, failing that the device's language from
 * RefDataHooks::deviceLanguage, and failing that 10, English. The RefLanguage tests fill the cache
 * map from a small table in SetUp, pick a language with Choose, and read texts that fall back to
 * their own key when there is no translation.
 */
#include <string>

#include "core/bus/bus_spy.h"
#include "core/local_save.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_data_test.h"
#include "refdata/ref_language.h"
#include "refdata/refdata_hooks.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using LanguageMgrTest = test::RefDataTest;

constexpr int32_t kGerman = 15;
// A language the game does not offer: as the device language it turns into 10, and when set
// directly it shows the keys.
constexpr int32_t kPolish = 27;

TEST_F(LanguageMgrTest, AFirstRunTakesTheDeviceLanguage) {
  struct Case {
    const char* name;
    int32_t device;
    int32_t chosen;
  };
  // Generic Chinese, 6, is stored as simplified, 40. Numbers that are not offered, even negative
  // ones, become 10.
  const Case cases[] = {
      {"generic Chinese", 6, 40}, {"German", 15, 15},  {"traditional Chinese", 41, 41},
      {"Polish", kPolish, 10},    {"unknown", 42, 10}, {"nonsense", -5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Init saves what it chose, so without this the second case would read back the 40 of the
    // first instead of asking the device.
    LocalSave::DeleteAll();
    RefDataHooks::deviceLanguage = [&c] { return c.device; };
    LanguageMgr::Instance().Init();
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), c.chosen);
    EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), c.chosen);
  }
}

TEST_F(LanguageMgrTest, ALocaleTagNamesTheLanguageOfItsTexts) {
  struct Case {
    const char* tag;
    int32_t language;
  };
  // A script in the tag outranks the region: zh-Hans-TW is 40 although zh-TW is 41. Bare zh gives
  // the generic 6, which Init turns into 40, and a language without texts gives 10.
  const Case cases[] = {
      {"en-US", 10}, {"de-DE", kGerman}, {"de", kGerman},    {"de-AT", kGerman}, {"es-419", 34},
      {"fr-CA", 14}, {"id-ID", 20},      {"it-IT", 21},      {"ja-JP", 22},      {"ko-KR", 23},
      {"pt-BR", 28}, {"pt-PT", 28},      {"ru-RU", 30},      {"th-TH", 36},      {"tr-TR", 37},
      {"vi-VN", 39}, {"zh-CN", 40},      {"zh-SG", 40},      {"zh-TW", 41},      {"zh-HK", 41},
      {"zh-MO", 41}, {"zh-Hant", 41},    {"zh-Hans-TW", 40}, {"zh-Hant-CN", 41}, {"zh", 6},
      {"pl-PL", 10}, {"fil-PH", 10},     {"", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageMgr::LanguageOfLocaleTag(c.tag), c.language) << c.tag;
}

TEST_F(LanguageMgrTest, WithoutADeviceQueryTheDeviceIsEnglish) {
  LanguageMgr::Instance().Init();
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 10);
  EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), 10);
}

TEST_F(LanguageMgrTest, TheSavedChoiceWinsOverTheDevice) {
  LocalSave::SetInt("CurLanguage", kGerman);
  // The device answers with a different language, so a result of 15 can only come from the save.
  RefDataHooks::deviceLanguage = [] { return 34; };
  test::BusSpy spy;
  LanguageMgr::Instance().Init();
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), kGerman);
  // Init announces the language even when it only reads back the saved one, once and without a
  // payload.
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].type, SendType::LangChange);
  EXPECT_TRUE(spy.Messages()[0].payload.empty());

  // The list has an order of its own and is not sorted by number: 10 comes first, then 40, and 39
  // is last.
  const auto& dic = LanguageMgr::Instance().languageDic;
  ASSERT_EQ(dic.size(), 15u);
  EXPECT_EQ(dic.front(), (std::pair<int32_t, std::string_view>{10, "English"}));
  EXPECT_EQ(dic[1], (std::pair<int32_t, std::string_view>{40, "简体中文"}));
  EXPECT_EQ(dic.back(), (std::pair<int32_t, std::string_view>{39, "Tiếng Việt"}));
}

TEST_F(LanguageMgrTest, SwitchingSavesAndAnnounces) {
  LanguageMgr::Instance().Init();
  // The spy starts after Init, so Init's own announcement is not counted with that of the switch.
  test::BusSpy spy;
  LanguageMgr::Instance().SwitchLanguage(28);
  EXPECT_EQ(LanguageMgr::Instance().CurLang(), 28);
  EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), 28);
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].type, SendType::LangChange);
}

class RefLanguageTest : public test::RefDataTest {
 protected:
  void SetUp() override {
    // Every language column but the Spanish one, whose absence each row logs.
    test::ExpectError("第ES列数据填写错误");
    // Short rows leave the remaining columns empty, so "Hello" has only German and French. The
    // line breaks in "Two words" are written as a backslash and an n, because a real one would end
    // the row.
    const std::string_view text =
        "translations\nKey\tDE\tFR\tCN\tZH_TW\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\n"
        "Hello\tHallo\tBonjour\n"
        "Two words\tZwei\\nWörter\\n!\n"
        "Lv{0}\tStufe {0}\n"
        "Untranslated\t\t\n";
    D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap,
                                         D2TableMgr::LoadTableByText("language", text, 2, 3));
  }
  static void Choose(int32_t language) { LanguageMgr::Instance().SetCurLang(language); }
};

TEST_F(RefLanguageTest, ShowsTheCurrentLanguageOrFallsBackToTheKey) {
  struct Case {
    int32_t language;
    const char* key;
    const char* shown;
  };
  // The key is shown in each case without a translation: a language with no column, an empty cell,
  // or no row for the key.
  const Case cases[] = {
      {kGerman, "Hello", "Hallo"},
      {14, "Hello", "Bonjour"},
      {10, "Hello", "Hello"},
      {kPolish, "Hello", "Hello"},
      {40, "Hello", "Hello"},  // the Chinese cell is empty
      {34, "Hello", "Hello"},  // the table has no Spanish column
      {kGerman, "Two words", "Zwei\nWörter\n!"},
      {kGerman, "Untranslated", "Untranslated"},
      {kGerman, "No row for this", "No row for this"},
      {kGerman, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Choose(c.language);
    EXPECT_EQ(RefLanguage::GetValue(c.key), c.shown) << c.language;
  }
}

TEST_F(RefLanguageTest, FormatsTheTranslation) {
  Choose(10);
  EXPECT_EQ(RefLanguage::GetValueParam("Lv{0}", 5), "Lv5");
  // This key has no row at all; the key itself then serves as the format, so the placeholder is
  // still filled.
  EXPECT_EQ(RefLanguage::GetValueParam("Get {0} Cash!", "1.50K"), "Get 1.50K Cash!");
  Choose(kGerman);
  EXPECT_EQ(RefLanguage::GetValueParam("Lv{0}", 5), "Stufe 5");
}

}  // namespace
}  // namespace bw
