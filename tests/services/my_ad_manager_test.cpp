// The facade's contract with the ad service and with the buttons that call it.
#include "services/my_ad_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/debug.h"
#include "recording_ad_service.h"
#include "services/my_event_manager.h"
#include "services/services_hooks.h"
#include "support/engine_reset.h"

namespace bw::test {
namespace {

using engine::AnalyticsValue;

// Puts a recording service behind the ad facade and checks what passes through in both directions.
// Requests, placements and events are read back from the recorder, while a test ends an ad by
// calling the callback the recorder kept. The toast hook counts how often the player is told that
// no ad is there.
class MyAdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<RecordingAdService>();
    // The raw pointer is taken before ownership moves to the installed service, and it is good
    // only as long as that service stays installed.
    ads = service.get();
    engine::AdService::Install(std::move(service));
    ServicesHooks::showNoAdTip = [this] { ++toasts; };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is.
    ServicesHooks::Clear();
    ResetEngine();
  }

  RecordingAdService* ads = nullptr;
  int toasts = 0;
};

// How a case ends its ad; None leaves it on screen, so neither callback may run.
enum class End { None, Complete, Fail };

TEST_F(MyAdManagerTest, ARewardedAdCallsBackOnlyWhenTheServiceEndsIt) {
  const struct {
    const char* name;
    bool ready;
    End end;
    int toasts, done, failed;
    size_t shown;
  } cases[] = {
      {"not ready: the toast once, nothing shown", false, End::None, 1, 0, 0, 0},
      {"ready, still on screen", true, End::None, 0, 0, 0, 1},
      {"ready, watched to the end", true, End::Complete, 0, 1, 0, 1},
      {"ready, closed early", true, End::Fail, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the counts of the case before are cleared first.
    ads->placements.clear();
    ads->ready = c.ready;
    toasts = 0;
    int done = 0, failed = 0;
    MyAdManager::ShowRewardAD(
        AdType::SkipTime, [&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(done + failed, 0) << "called back inside ShowRewardAD";
    // Plays the service's part by running the stored callback. Only cases with a ready ad do this,
    // as ShowRewarded is what stores it.
    if (c.end == End::Complete) ads->done();
    if (c.end == End::Fail) ads->failed();
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(ads->placements.size(), c.shown);
  }
}

// A value without a name, such as 42, is passed on as its number. The callbacks may be null here
// because no ad is ended.
TEST_F(MyAdManagerTest, ThePlacementIsTheAdTypesNameAsWritten) {
  const struct {
    AdType type;
    const char* placement;
  } cases[] = {
      {AdType::SkipTime, "SkipTime"},
      {AdType::TolietUpgrade, "TolietUpgrade"},
      {AdType::CEOUpgrade, "CEOUpgrade"},
      {AdType::BathRoomUpgrade, "BathRoomUpgrade"},
      {AdType::None, "None"},
      {AdType::FreeUpgrade, "FreeUpgrade"},
      {static_cast<AdType>(42), "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    MyAdManager::ShowRewardAD(c.type, nullptr, nullptr);
    EXPECT_EQ(ads->placements.back(), c.placement);
  }
}

TEST_F(MyAdManagerTest, AnInterstitialIsAskedForAndShownOnlyWhenThePacingAllows) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    // Cleared in each round so that the log line found below belongs to this call; it is written
    // whether or not the ad may be shown.
    engine::Debug::ClearEntries();
    ads->interstitials = 0;
    ads->mayInterstitial = allowed;
    MyAdManager::ShowInterstitialAD();
    EXPECT_EQ(ads->interstitials, allowed ? 1 : 0);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Info, "Inter"));
  }
}

TEST_F(MyAdManagerTest, EventsReachTheTrackerWithTheirParametersInOrder) {
  // SDKEvent passes its numbers on as text, "3" and "-12". TrackCustomEvent keeps the types
  // instead: the 32-bit 2 arrives as a 64-bit integer and the ad type as its number, 6.
  MyAdManager::SDKEvent("UnlockFloor", 3, -12);
  const Arg list[] = {int32_t{2}, std::string("x"), 1.5, AdType::Spin};
  MyEventManager::Instance().TrackCustomEvent("FactoryUnlock", list);
  MyEventManager::Instance().TrackCustomEvent("Props", {{"level", Arg(int64_t{7})}, {"on", Arg(true)}});

  ASSERT_EQ(ads->events.size(), 3u);
  EXPECT_EQ(ads->events[0].name, "UnlockFloor");
  EXPECT_EQ(ads->events[0].params, (std::vector<AnalyticsValue>{std::string("3"), std::string("-12")}));
  EXPECT_EQ(ads->events[1].name, "FactoryUnlock");
  EXPECT_EQ(ads->events[1].params,
            (std::vector<AnalyticsValue>{int64_t{2}, std::string("x"), 1.5, int64_t{6}}));
  EXPECT_EQ(ads->events[2].properties, (engine::AnalyticsProperties{{"level", int64_t{7}}, {"on", true}}));
}

TEST_F(MyAdManagerTest, WithNoServiceInstalledNoAdIsReadyAndNothingIsTracked) {
  // Takes the fixture's recorder out of use, so the checks below rely on the toast and callback
  // counts and leave the recorder alone.
  engine::AdService::Install(nullptr);
  int done = 0;
  MyAdManager::ShowRewardAD(
      AdType::Spin, [&] { ++done; }, nullptr);
  MyAdManager::SDKEvent("UnlockFloor", 1, 1);
  EXPECT_FALSE(MyAdManager::IsRewardADReady());
  // Only the request to show an ad raises the toast; tracking an event and asking for readiness
  // stay silent.
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace bw::test
