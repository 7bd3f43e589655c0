// The card of a rewarded ad in a window: it shows while the countdown runs,
// over anything on screen, counts down, and goes with the reward or with its
// close button; headless runs make none.
#include "platform/local_ads/ad_card.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "platform/local_ads/local_ad_service.h"
#include "support/engine_reset.h"

namespace bw::test {
namespace {

using engine::GameObject;
using engine::Scene;
using platform::AdCardTexts;
using platform::LocalAdService;
using platform::LocalAdSettings;

// Sixty of these frames make one second, so the frame counts below read as time: 150 frames are
// 2.5 s of countdown.
constexpr float kFrame = 1.0f / 60;
constexpr int kFinger = 3;

// The tests drive the service through the scene's frame loop and read the card back from the scene
// by path, so they see what a player would. A service is a local of its test body and is therefore
// destroyed before TearDown resets the engine.
class AdCardTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetEngine(); }

  // Settings that make a card: texts to show and a countdown above zero. With no cool-down an ad
  // can be shown at once. The callback captures the tips by value, so it stays valid after this
  // function returns.
  static LocalAdSettings Window(std::vector<std::string> tips = {"First tip", "Second tip"}) {
    return {.coolDownSeconds = 0.0, .countdownSeconds = 5.0, .cardTexts = [tips] {
              return AdCardTexts{"Hint", tips, "Stay to the end", "Close"};
            }};
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Scene::Current().RunFrame(kFrame);
  }
  // The callbacks count on the fixture, so the counts add up over several ads until a test sets
  // them back to zero.
  void Show(LocalAdService& ads) {
    ads.ShowRewarded(
        "SkipTime", [this] { ++done; }, [this] { ++failed; });
  }
  // A node of the card by its path below the card's root; "" is the root.
  static GameObject* Node(std::string_view path) {
    // "Card/txtTip" is looked up as "AdCard/Card/txtTip". A null result is how the tests tell that
    // no card was built.
    return Scene::Current().FindByPath(path.empty() ? "AdCard" : "AdCard/" + std::string(path));
  }
  static std::string TextOf(std::string_view path) {
    GameObject* go = Node(path);
    // A missing node gives a readable text instead of a null dereference, so the failed comparison
    // names the path. A node that is there must carry a Text.
    return go ? go->GetComponent<engine::Text>()->text() : "(no node " + std::string(path) + ")";
  }
  // Where a node's centre is on the screen.
  static engine::Vector2 ScreenCentre(std::string_view path) {
    // The layout has to be current before the rect is read, or a click could be aimed at a stale
    // position.
    engine::Canvas::ForceUpdateCanvases();
    GameObject* go = Node(path);
    if (!go) return {};
    engine::Vector2 centre = engine::RectTransform::Of(*go).rect().center();
    return engine::CanvasWorldToScreen(*go->GetComponentInParent<engine::Canvas>()->rootCanvas(), nullptr,
                                       go->transform().TransformPoint({centre.x, centre.y, 0.0f}));
  }
  static void Click(engine::Vector2 at) {
    // Both halves use the same finger and the same point, which makes them one click and not a
    // drag.
    engine::EventSystem::Current().PointerDown(kFinger, at);
    engine::EventSystem::Current().PointerUp(kFinger, at);
  }

  int done = 0, failed = 0;
};

TEST_F(AdCardTest, TheCardShowsWhileTheAdRunsCountsDownAndGoesBeforeTheReward) {
  LocalAdService ads(Window());
  EXPECT_EQ(Node(""), nullptr) << "no card before the first ad";
  // Starts as true, so the check below passes only if the reward callback ran and found the card
  // already gone.
  bool shownAtReward = true;
  ads.ShowRewarded(
      "SkipTime",
      [&] {
        ++done;
        shownAtReward = ads.cardShown();
      },
      [&] { ++failed; });
  ASSERT_TRUE(ads.cardShown());
  EXPECT_EQ(TextOf("Card/imgBanner/txtTitle"), "Hint");
  EXPECT_EQ(TextOf("Card/txtTip"), "First tip");
  EXPECT_EQ(TextOf("Card/txtNote"), "Stay to the end");
  EXPECT_EQ(TextOf("Card/btnClose/txtClose"), "Close");
  EXPECT_EQ(TextOf("Card/Ring/txtSeconds"), "5");

  // 2.5 s of the 5 s are left: the label rounds that up to 3, while the ring shows the exact
  // share, 2.5 / 5 = 0.5.
  Frames(150);
  EXPECT_EQ(TextOf("Card/Ring/txtSeconds"), "3");
  EXPECT_NEAR(Node("Card/Ring/imgLeft")->GetComponent<engine::Image>()->fillAmount(), 0.5f, 0.01f);
  // 299 frames in all, about 4.98 s: the sliver of time left still reads as 1, never 0, and the
  // card stays up. The next frame, the 300th, ends the ad.
  Frames(149);
  EXPECT_TRUE(ads.cardShown());
  EXPECT_EQ(TextOf("Card/Ring/txtSeconds"), "1");
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(shownAtReward) << "the reward's handler may ask for the next ad, so the card goes first";
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(failed, 0);
}

TEST_F(AdCardTest, OnlyTheCloseButtonOrTheConsoleGiveTheAdUpAndNothingBehindTheCardIsPressed) {
  const struct {
    const char* name;
    std::function<void(LocalAdService&)> act;
    // Whether the action gives the ad up. If not, the ad must run on to its reward.
    bool closes;
  } cases[] = {
      {"the close button", [](LocalAdService&) { Click(ScreenCentre("Card/btnClose")); }, true},
      {"ad close", [](LocalAdService& ads) { ads.Close(); }, true},
      {"the backdrop",
       [](LocalAdService&) {
         Click({5.0f, 5.0f});
       },
       false},
      {"the tip", [](LocalAdService&) { Click(ScreenCentre("Card/txtTip")); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A game window's button under the whole screen.
    GameObject* game = GameObject::Create("GameCanvas");
    // The button under the card needs its own canvas and raycaster to be pressable at all; without
    // them the count of presses would stay zero and prove nothing.
    game->AddComponent<engine::Canvas>();
    game->AddComponent<engine::GraphicRaycaster>();
    GameObject* under = GameObject::Create("btnUnder", &game->transform());
    auto& rect = engine::RectTransform::Of(*under);
    // Anchors from corner to corner with no size delta stretch the button over its whole canvas,
    // so each click in the table lands above it.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    under->AddComponent<engine::Image>();
    int pressedUnder = 0;
    under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressedUnder; });

    // The fixture lives through all the cases, so the counts of the case before must go.
    done = failed = 0;
    LocalAdService ads(Window());
    Show(ads);
    // One second into the five, so the ad is still running when the action comes.
    Frames(60);
    c.act(ads);
    EXPECT_EQ(pressedUnder, 0);
    EXPECT_EQ(failed, c.closes ? 1 : 0);
    EXPECT_EQ(ads.cardShown(), !c.closes);
    EXPECT_EQ(ads.showing(), !c.closes);
    // Ten seconds, well past the countdown: an ad left open has completed by now, and a closed one
    // had every chance to do so wrongly.
    Frames(600);
    EXPECT_EQ(done, c.closes ? 0 : 1) << "a closed ad never completes";
    ASSERT_EQ(ads.requests().size(), 1u);
    EXPECT_EQ(ads.requests()[0].outcome, c.closes ? "closed" : "completed");
    // Removes this case's button and canvas, so that the next case's clicks meet only its own.
    Scene::Current().Clear();
  }
}

// The third ad wraps round to the first tip. An empty list must give an empty text, not an index
// out of range.
TEST_F(AdCardTest, EachAdShowsTheNextTipInTurn) {
  const struct {
    const char* name;
    std::vector<std::string> tips;
    std::vector<std::string> shown;
  } cases[] = {
      {"two tips, three ads", {"First tip", "Second tip"}, {"First tip", "Second tip", "First tip"}},
      {"no tips", {}, {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalAdService ads(Window(c.tips));
    for (const std::string& tip : c.shown) {
      Show(ads);
      EXPECT_EQ(TextOf("Card/txtTip"), tip);
      // Ends the ad without running frames, so the next Show does not meet one still on screen.
      ads.Complete();
    }
    Scene::Current().Clear();
  }
}

TEST_F(AdCardTest, NoCardWithoutItsTextsOrACountdown) {
  const struct {
    const char* name;
    LocalAdSettings settings;
  } cases[] = {
      {"headless: no texts", {.coolDownSeconds = 0.0, .countdownSeconds = 0.0}},
      {"texts but an ad over at the next frame",
       [] {
         // Keeps the texts and drops only the countdown, which shows that either one missing is
         // enough for no card.
         LocalAdSettings s = Window();
         s.countdownSeconds = 0.0;
         return s;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    done = 0;
    LocalAdService ads(c.settings);
    Show(ads);
    EXPECT_FALSE(ads.cardShown());
    EXPECT_EQ(Node(""), nullptr);
    Frames(1);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(AdCardTest, ACardTheSceneDroppedIsBuiltAgainForTheNextAd) {
  LocalAdService ads(Window());
  Show(ads);
  ads.Close();
  // The service outlives the card here, so the next ad must not rely on the node it built before.
  Scene::Current().Clear();
  Show(ads);
  EXPECT_TRUE(ads.cardShown());
  // The turn of the tips is kept apart from the card: building it again does not go back to the
  // first tip.
  EXPECT_EQ(TextOf("Card/txtTip"), "Second tip");
}

}  // namespace
}  // namespace bw::test
