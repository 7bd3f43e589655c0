/*
 * Checks that texts follow the current language, whether they were set from code through UiUtil or
 * come from a template with a LangProxy. The fixture loads a small translation table and starts in
 * English; the tests then switch the language and read the same text component again. The last
 * test covers UiUtil's helpers for sprites, colours and event listeners.
 */
#include "ui/lang_proxy.h"

#include "engine/template/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_language.h"
#include "support/log_oracle.h"
#include "ui/ui_util.h"
#include "window_fixture.h"

using namespace bw;

namespace {

// The language number under which the tests expect the table's DE column.
constexpr int32_t kGerman = 15;

class LangProxyTest : public bw::test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The table has no English column: the key itself is the English text. The rows fill only DE,
    // the first column after the key.
    const std::string_view table =
        "translations\nKey\tDE\tES\tFR\tPT\tCN\tZH_TW\tID\tIT\tJA\tKO\tRU\tTH\tTR\tVI\n"
        "Hello\tHallo\n"
        "Lv{0}\tStufe {0}\n"
        "Get {0} Cash!\t{0} Geld!\n";
    D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap,
                                         D2TableMgr::LoadTableByText("language", table, 2, 3));
    // The manager is a shared instance, so the language is set here rather than taken from
    // whatever ran before.
    LanguageMgr::Instance().SetCurLang(LanguageMgr::kEnglish);
  }
  engine::Text* MakeText(std::string_view json) {
    auto t = engine::ObjectTemplate::Parse(json, "ui/Test");
    return engine::Instantiate(*t)->GetComponent<engine::Text>();
  }
};

}  // namespace

// The proxy keeps the pattern "Lv{0}" and its argument, not the finished "Lv5". That lets a switch
// look up "Stufe {0}" and put the 5 in again.
TEST_F(LangProxyTest, AFormattedTextIsFormattedAgainAfterALanguageChange) {
  engine::Text* text = MakeText(R"({"components": [{"type": "Text"}]})");
  UiUtil::SetTextFormatArgs(text, "Lv{0}", 5);
  EXPECT_EQ(text->text(), "Lv5");
  LangProxy* proxy = text->gameObject().GetComponent<LangProxy>();
  ASSERT_NE(proxy, nullptr);
  EXPECT_TRUE(proxy->isDynamic);
  EXPECT_EQ(proxy->langKey, "Lv{0}");

  LanguageMgr::Instance().SwitchLanguage(kGerman);
  EXPECT_EQ(text->text(), "Stufe 5");

  UiUtil::SetText(text, "Hello");  // a plain key drops the arguments
  EXPECT_EQ(text->text(), "Hallo");
  LanguageMgr::Instance().SwitchLanguage(LanguageMgr::kEnglish);
  EXPECT_EQ(text->text(), "Hello");
  // The count would grow if setting a text again added another proxy instead of updating the one
  // already there.
  EXPECT_EQ(text->gameObject().components().size(), 3u) << "one proxy, reused";
}

TEST_F(LangProxyTest, TemplateTextsTranslateTheirKeyOrTheirOwnText) {
  LanguageMgr::Instance().SwitchLanguage(kGerman);
  engine::Text* keyed = MakeText(
      R"({"components": [{"type": "Text", "text": "placeholder"}, {"type": "LangProxy", "key": "Hello"}]})");
  engine::Text* own =
      MakeText(R"({"components": [{"type": "Text", "text": "Hello"}, {"type": "LangProxy"}]})");
  engine::Text* unknown =
      MakeText(R"({"components": [{"type": "Text", "text": "Not in the table"}, {"type": "LangProxy"}]})");
  // An explicit key wins over the text beside it, a proxy without a key uses the text as its key,
  // and a text missing from the table is left as it was. All three are made after the switch to
  // German, so they must translate without a further language change.
  EXPECT_EQ(keyed->text(), "Hallo");
  EXPECT_EQ(own->text(), "Hallo");
  EXPECT_EQ(unknown->text(), "Not in the table");
  LanguageMgr::Instance().SwitchLanguage(LanguageMgr::kEnglish);
  EXPECT_EQ(keyed->text(), "Hello");
  EXPECT_EQ(own->text(), "Hello");

  // A destroyed proxy no longer listens.
  engine::GameObject::DestroyImmediate(&keyed->gameObject());
  LanguageMgr::Instance().SwitchLanguage(kGerman);
  EXPECT_EQ(own->text(), "Hallo");
}

// The date is set over an earlier key, so the switch to German must not bring back "Hallo". Month
// and day get no leading zero, and the time of day is left out.
TEST_F(LangProxyTest, DatesShowYearMonthDayAndStayAcrossLanguageChanges) {
  engine::Text* text = MakeText(R"({"components": [{"type": "Text"}]})");
  UiUtil::SetText(text, "Hello");
  UiUtil::SetText(text, *engine::DateTime::FromCivil(2024, 5, 1, 13, 7));
  EXPECT_EQ(text->text(), "2024-5-1");
  LanguageMgr::Instance().SwitchLanguage(kGerman);
  EXPECT_EQ(text->text(), "2024-5-1");
}

TEST_F(LangProxyTest, SpritesColoursAndListeners) {
  root.Write("Atlas/Common/coin.png", bw::test::PngHeader(48, 40));
  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
  // With the last argument true the image takes the sprite's size, here the 48 by 40 given in the
  // PNG header.
  UiUtil::SetSprite(image, "coin", "Common", true);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->rectTransform().size(), engine::Vector2(48, 40));
  UiUtil::SetSprite(image, "none", "Common");
  EXPECT_EQ(image->sprite(), nullptr) << "the missing sprite is assigned too";
  EXPECT_EQ(Count("Sprite is null Common/none"), 1);
  EXPECT_EQ(Count("Load_UISprite: sprite = Atlas/Common/none, failed!"), 1);
  bw::test::ExpectError("Sprite is null Common/none");
  bw::test::ExpectError("Load_UISprite: sprite = Atlas/Common/none, failed!");

  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // SetAlpha leaves the colour channels alone, and SetRGB leaves the alpha alone: the 1 passed as
  // the fourth value is ignored and 0.5 stays.
  UiUtil::SetAlpha(image, 0.5f);
  EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  UiUtil::SetRGB(image, {1, 0, 0, 1});
  EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 0.5f));

  auto* trigger = image->gameObject().AddComponent<engine::EventTrigger>();
  int downs = 0;
  // The returned id is what removes the listener later. Only the first of the two presses may
  // count, since the second comes after the removal.
  auto id = UiUtil::AddListener(trigger, engine::EventTriggerType::PointerDown,
                                [&](engine::PointerEventData&) { ++downs; });
  engine::PointerEventData data;
  trigger->OnPointerDown(data);
  UiUtil::RemoveListener(trigger, engine::EventTriggerType::PointerDown, id);
  trigger->OnPointerDown(data);
  EXPECT_EQ(downs, 1);
}
