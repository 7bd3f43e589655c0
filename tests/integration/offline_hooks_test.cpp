// The application's pause, resume and quit reach the offline earnings through
// the real start-up: once after start-up for the time since the last run, on
// every resume for the time since the pause, and at quit before the final save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_boot.h"
#include "core/bus/bus_spy.h"
#include "core/launch.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "support/game_test.h"

namespace bw::test {
namespace {

class OfflineHooks : public GameTest {
 protected:
  // The game composed as it boots, under a launch object of the test's own (no
  // crash handler, no save folder): start-up runs at once.
  static void StartLaunch() {
    app::ComposeGame();
    engine::GameObject::Create("Launch")->AddComponent<Launch>();
  }
};

constexpr int64_t kStart = 1700000000;

// Remembers the offline stamp that each flush commits.
class StampStore : public engine::MemoryPrefStore {
 public:
  bool Flush() override {
    const engine::PrefValue* v = Find("OfflineDate");
    flushed.push_back(v ? std::get<std::string>(*v) : "<none>");
    return true;
  }
  std::vector<std::string> flushed;
};

std::vector<int64_t> OfflineGains(const BusSpy& spy) {
  std::vector<int64_t> gains;
  for (const auto& m : spy.Messages())
    if (m.type == SendType::OfflineTimeGain) gains.push_back(m.payload[0].As<int64_t>().value_or(-1));
  return gains;
}

TEST_F(OfflineHooks, StartUpResumePauseAndQuitMeasureTheTimeAway) {
  auto store = std::make_unique<StampStore>();
  StampStore* stamps = store.get();
  engine::PrefStore::Install(std::move(store));
  auto clock = std::make_unique<engine::ManualClock>(kStart * 1000000);
  engine::ManualClock* now = clock.get();
  engine::Clock::Install(std::move(clock));
  engine::PrefStore::Current().SetString("OfflineDate", std::to_string(kStart - 200));

  BusSpy spy;
  StartLaunch();
  EXPECT_EQ(OfflineGains(spy), std::vector<int64_t>{200});  // the last run ended 200 s ago

  now->AdvanceSeconds(120);
  engine::Application::SetPaused(true);
  EXPECT_EQ(std::get<std::string>(*engine::PrefStore::Current().Find("OfflineDate")),
            std::to_string(kStart + 120));
  now->AdvanceSeconds(3600);
  engine::Application::SetPaused(false);
  EXPECT_EQ(OfflineGains(spy), (std::vector<int64_t>{200, 300}));  // capped
  engine::Application::SetPaused(false);                           // no change, no second resume
  EXPECT_EQ(OfflineGains(spy).size(), 2u);

  now->AdvanceSeconds(10);
  engine::Application::NotifyQuit();
  EXPECT_EQ(stamps->flushed, std::vector<std::string>{std::to_string(kStart + 3730)});
}

TEST_F(OfflineHooks, QuittingFromTheBackgroundKeepsThePauseStamp) {
  auto store = std::make_unique<StampStore>();
  StampStore* stamps = store.get();
  engine::PrefStore::Install(std::move(store));
  auto clock = std::make_unique<engine::ManualClock>(kStart * 1000000);
  engine::ManualClock* now = clock.get();
  engine::Clock::Install(std::move(clock));
  StartLaunch();
  engine::Application::SetPaused(true);
  now->AdvanceSeconds(90);
  engine::Application::NotifyQuit();
  EXPECT_EQ(stamps->flushed, std::vector<std::string>{std::to_string(kStart)});
}

}  // namespace
}  // namespace bw::test
