// The ad service each run installs: `--ads` on the command line, and the
// simulator's timing for a window or a headless run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/local_ads_setup.h"
#include "app/options.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "platform/local_ads/local_ad_service.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_language.h"
#include "services/my_ad_manager.h"
#include "support/engine_reset.h"
#include "support/game_test.h"

namespace bw::test {
namespace {

// Puts a program name in front, as on a real command line. The argv pointers point into the
// strings of args, so they are collected only after the insert, which may move those strings.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "beltworks");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// A value other than on or off and a missing value both fail, each with its own message. A
// successful parse leaves the error empty.
TEST(LocalAdsOption, AdsAreOnUnlessTheCommandLineSaysOff) {
  const struct {
    std::vector<std::string> args;
    bool ok, off;
    const char* error;
  } cases[] = {
      {{}, true, false, ""},
      {{"--ads", "on"}, true, false, ""},
      {{"--ads", "off"}, true, true, ""},
      {{"--ads", "maybe"}, false, false, "--ads needs on or off, got \"maybe\""},
      {{"--ads"}, false, false, "--ads needs a value"},
  };
  for (const auto& c : cases) {
    // back() must not be called on the empty list of the first case.
    SCOPED_TRACE(c.args.empty() ? "no option" : c.args.back());
    std::string error;
    std::optional<app::Options> options = Parse(c.args, error);
    ASSERT_EQ(options.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(options->adsOff, c.off);
    }
    EXPECT_EQ(error, c.error);
  }
  EXPECT_NE(std::string(app::UsageText()).find("--ads on|off"), std::string::npos);
}

// Checks when an ad becomes ready after an install.
class LocalAdsSetup : public ::testing::Test {
 protected:
  // Clears the installed ad service and the scene, so that neither carries over into the next
  // test.
  void TearDown() override { ResetEngine(); }
  // Runs the scene at 60 frames a second and then reports readiness; 600 frames make ten seconds.
  static bool ReadyAfter(int frames) {
    for (int i = 0; i < frames; ++i) engine::Scene::Current().RunFrame(1.0f / 60);
    return MyAdManager::IsRewardADReady();
  }
};

// All four rows run in one engine, so each install has to replace the one before. The third row,
// for example, must not be ready although the headless service of the second row was.
TEST_F(LocalAdsSetup, AWindowWaitsForItsFirstAdHeadlessRunsDoNotAndOffMeansNever) {
  const struct {
    const char* name;
    bool headless, off;
    bool readyAtOnce, readyAfterTenSeconds;
  } cases[] = {
      {"window", false, false, false, true},
      {"headless", true, false, true, true},
      {"window, --ads off", false, true, false, false},
      {"headless, --ads off", true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::Options options;
    options.headless = c.headless;
    options.adsOff = c.off;
    app::InstallLocalAds(options);
    // Asked before any frame has run; the next check moves the scene forward and would hide the
    // difference between a window and a headless run.
    EXPECT_EQ(MyAdManager::IsRewardADReady(), c.readyAtOnce);
    EXPECT_EQ(ReadyAfter(600), c.readyAfterTenSeconds);
  }
}

// Loads the language table, which the card's texts are read from.
class AdCardLanguage : public GameTest {
 protected:
  void SetUp() override {
    std::optional<std::string> table = engine::Resources::LoadText("refdata/language");
    // A fatal failure in SetUp also keeps the test body from running, so no test continues without
    // the table.
    ASSERT_TRUE(table.has_value());
    D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap,
                                         D2TableMgr::LoadTableByText("language", *table, 2, 3));
  }
  // Installs the ads for a window or a headless run and marks an ad as ready at once, so that a
  // window test need not wait for its first one. The cast throws if another kind of ad service is
  // current.
  static platform::LocalAdService& Install(bool headless) {
    app::Options options;
    options.headless = headless;
    app::InstallLocalAds(options);
    auto& ads = dynamic_cast<platform::LocalAdService&>(engine::AdService::Current());
    ads.SetReadiness(platform::LocalAdService::Readiness::Ready);
    return ads;
  }
  // Returns the text of a node on the card. If the node is missing, the result names its path, so
  // the comparison fails with a useful message instead of following a null pointer. A node that is
  // found must have a Text component.
  static std::string Shown(std::string_view path) {
    engine::GameObject* go = engine::Scene::Current().FindByPath("AdCard/Card/" + std::string(path));
    return go ? go->GetComponent<engine::Text>()->text() : "(nothing at " + std::string(path) + ")";
  }
};

// Both ads come from the same service with only the language changed between them. Texts chosen
// once at install would therefore fail the second half.
TEST_F(AdCardLanguage, TheCardSpeaksTheLanguageCurrentAtEachAd) {
  constexpr int32_t kGerman = 15;
  platform::LocalAdService& ads = Install(false);
  LanguageMgr::Instance().SetCurLang(kGerman);
  ads.ShowRewarded("SkipTime", {}, {});
  EXPECT_EQ(Shown("imgBanner/txtTitle"), "Tipp");
  EXPECT_EQ(Shown("txtTip"),
            "Dein Geld sammelt sich im Münzhaufen, bis du es einsammelst. Schau oft vorbei!");
  EXPECT_EQ(Shown("txtNote"), "Bleib bis zum Ende für deine Belohnung.");
  EXPECT_EQ(Shown("btnClose/txtClose"), "Schließen");
  // Ends the first ad before the language changes, so that the second call opens a new one.
  ads.Close();

  LanguageMgr::Instance().SetCurLang(LanguageMgr::kEnglish);
  ads.ShowRewarded("SkipTime", {}, {});
  EXPECT_EQ(Shown("imgBanner/txtTitle"), "Hint");
  // This is a different hint and not the first one in English: the tip changes from ad to ad as
  // well as with the language.
  EXPECT_EQ(Shown("txtTip"),
            "Every floor earns cash for each product it works. Open the next floor as soon as you can!");
  EXPECT_EQ(Shown("btnClose/txtClose"), "Close");
}

// The ad itself still runs, so showing() is true; only the card is left out, and the scene holds
// no AdCard object.
TEST_F(AdCardLanguage, AHeadlessRunShowsNoCard) {
  platform::LocalAdService& ads = Install(true);
  ads.ShowRewarded("SkipTime", {}, {});
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(engine::Scene::Current().Find("AdCard"), nullptr);
}

}  // namespace
}  // namespace bw::test
