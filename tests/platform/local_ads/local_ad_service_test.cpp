// The local ad service: readiness after a cool-down, the countdown that earns
// the reward on the frame loop, closing early, steering, and interstitial pacing.
#include "platform/local_ads/local_ad_service.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/engine_reset.h"

namespace bw::test {
namespace {

using platform::LocalAdService;
using platform::LocalAdSettings;
using Readiness = LocalAdService::Readiness;

// At this step 180 frames are the 3 s cool-down and 300 frames the 5 s countdown used below.
constexpr float kFrame = 1.0f / 60;

// Time reaches the service in two ways: through the scene's frames, or straight through Advance
// where no frame loop is needed.
class LocalAdServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetEngine(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Scene::Current().RunFrame(kFrame);
  }
  // Shows an ad, counting how it ended.
  void Show(LocalAdService& ads, const char* placement = "SkipTime") {
    ads.ShowRewarded(
        placement, [this] { ++done; }, [this] { ++failed; });
  }
  int done = 0, failed = 0;
};

// Checks both edges of the cool-down: after 179 frames the ad is not ready, after the 180th it is.
TEST_F(LocalAdServiceTest, ARewardedAdIsReadyAfterTheCoolDownAndAgainAfterEachAd) {
  LocalAdService ads({.coolDownSeconds = 3.0, .countdownSeconds = 5.0});
  EXPECT_FALSE(ads.IsRewardedReady());
  Frames(179);
  EXPECT_FALSE(ads.IsRewardedReady());
  Frames(1);
  ASSERT_TRUE(ads.IsRewardedReady());
  Show(ads);
  EXPECT_FALSE(ads.IsRewardedReady()) << "a second ad while one is on screen";
  Frames(300);
  ASSERT_EQ(done, 1);
  EXPECT_FALSE(ads.IsRewardedReady());
  // The cool-down starts when the ad ends, not when it is shown. Counted from the start, its 180
  // frames would have passed within the ad's 300, and the check before this would have found an ad
  // ready.
  Frames(180);
  EXPECT_TRUE(ads.IsRewardedReady());
}

TEST_F(LocalAdServiceTest, AShownAdCompletesOnTheFrameItsCountdownRunsOut) {
  const struct {
    const char* name;
    double countdown;
    // For 5 s these are 299 frames, about 4.98 s, and the 300th completes the ad. With no
    // countdown the very first frame does.
    int framesBefore;  // frames that pass with the ad still on screen
  } cases[] = {{"five seconds", 5.0, 299}, {"none: the next frame", 0.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    done = failed = 0;
    LocalAdService ads({.coolDownSeconds = 0.0, .countdownSeconds = c.countdown});
    Show(ads);
    // Even with a countdown of zero the reward waits for a frame, so a caller never gets its
    // callback before ShowRewarded has returned.
    EXPECT_EQ(done, 0) << "completed inside ShowRewarded";
    EXPECT_EQ(ads.showingPlacement(), "SkipTime");
    Frames(c.framesBefore);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    // Ten more seconds, in which the finished ad must not earn a second reward.
    Frames(600);
    EXPECT_EQ(done, 1) << "completed twice";
    ASSERT_EQ(ads.requests().size(), 1u);
    EXPECT_EQ(ads.requests()[0].placement, "SkipTime");
    EXPECT_EQ(ads.requests()[0].outcome, "completed");
  }
}

TEST_F(LocalAdServiceTest, AnAdClosedEarlyFailsAndEarnsNothing) {
  LocalAdService ads({.coolDownSeconds = 0.0});
  Show(ads, "ResetFloor");
  // Two seconds in, with the countdown at its default, the ad is still on screen and can be
  // closed.
  Frames(120);
  EXPECT_TRUE(ads.Close());
  EXPECT_EQ(failed, 1);
  // Long enough to show that closing also stopped the countdown.
  Frames(600);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(ads.Close()) << "nothing is on screen any more";
  EXPECT_FALSE(ads.Complete());
  ASSERT_EQ(ads.requests().size(), 1u);
  EXPECT_EQ(ads.requests()[0].outcome, "closed");
}

TEST_F(LocalAdServiceTest, CompletingSkipsTheRestOfTheCountdown) {
  LocalAdService ads({.coolDownSeconds = 0.0});
  Show(ads);
  // The reward comes from within Complete itself: no frame runs before the count is checked.
  EXPECT_TRUE(ads.Complete());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads.showing());
}

// A held readiness outranks the cool-down in both directions, and ads switched off outrank a held
// readiness.
TEST_F(LocalAdServiceTest, ReadinessCanBeHeldAndAdsSwitchedOff) {
  const struct {
    const char* name;
    bool off;
    Readiness readiness;
    bool ready;
  } cases[] = {
      {"held ready through the cool-down", false, Readiness::Ready, true},
      {"held not ready past the cool-down", false, Readiness::NotReady, false},
      {"off, whatever is held", true, Readiness::Ready, false},
      {"off, left alone", true, Readiness::Auto, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalAdService ads({.coolDownSeconds = 1.0, .rewardedOff = c.off});
    ads.SetReadiness(c.readiness);
    // Ten seconds take the service past its 1 s cool-down, so only the hold can keep the ad from
    // being ready. In the held ready case no time passes, so only the hold can make it ready.
    if (c.readiness == Readiness::NotReady) ads.Advance(10.0);
    EXPECT_EQ(ads.IsRewardedReady(), c.ready);
  }
}

TEST_F(LocalAdServiceTest, AnAdAskedForWhileNoneIsReadyFailsAtTheNextFrame) {
  LocalAdService ads({.coolDownSeconds = 3.0});
  Show(ads);
  // The failure too is put off to the next frame and not reported inside the call, although the
  // cool-down still has most of its 3 s to run.
  EXPECT_EQ(failed, 0);
  Frames(1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(done, 0);
}

TEST_F(LocalAdServiceTest, InterstitialsArePacedAtMostOneAMinute) {
  // No cool-down comes before the first interstitial: it may show at once.
  LocalAdService ads({});
  EXPECT_TRUE(ads.MayShowInterstitial());
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.MayShowInterstitial());
  // 59.9 s is still too early; the 0.1 s that follows makes up the full minute.
  ads.Advance(59.9);
  EXPECT_FALSE(ads.MayShowInterstitial());
  ads.Advance(0.1);
  EXPECT_TRUE(ads.MayShowInterstitial());
  // Interstitials share the request list with rewarded ads, and their outcome is set without any
  // time passing or a call to end them.
  ASSERT_EQ(ads.requests().size(), 1u);
  EXPECT_EQ(ads.requests()[0].placement, "Interstitial");
  EXPECT_EQ(ads.requests()[0].outcome, "shown");
}

}  // namespace
}  // namespace bw::test
