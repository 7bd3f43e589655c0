// The real game booted in-process and headless from the shipped assets, with
// its console, a bus spy and handles on the factory scene, for tests that play
// through the same paths as a player and look inside the views.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "core/bus/bus_spy.h"
#include "economy/factory_mgr.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_runner.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "scene/robotic_view.h"
#include "support/game_test.h"
#include "support/test_dir.h"

namespace bw::test {

// The messages of one identifier a spy recorded, in order.
inline std::vector<BusSpy::Message> Only(const BusSpy& spy, SendType type) {
  std::vector<BusSpy::Message> out;
  for (const auto& m : spy.Messages())
    if (m.type == type) out.push_back(m);
  return out;
}

class SceneGame : public GameTest {
 protected:
  static constexpr int64_t kStartMicros = 1700000000LL * 1000000;

  void SetUp() override {
    dir_ = bw::test::FreshTestDir("bw_scene_");
    runner_ = std::make_unique<platform::HeadlessRunner>(kStartMicros);
    app::Options options;
    options.dataDir = dir_.string();
    options.assetsDir = BW_ASSETS_DIR;
    options.hasSeed = true;
    options.seed = 7;
    options.headless = true;
    ASSERT_TRUE(app::BootGame(options));
    driver_ = std::make_unique<Driver>(*runner_);
    console_ = std::make_unique<app::Console>(out_, *driver_);
    app::RegisterCoreCommands(*console_);
    app::RegisterStateCommand(*console_);
    app::RegisterEconomyCommands(*console_);
    app::RegisterSceneCommands(*console_);
    runner_->RunFrames(2);
    ASSERT_NE(FactoryViewMgr::Instance().currentFactoryView, nullptr) << "the factory scene was not built";
  }

  // The game lets go of its save store before the folder goes.
  void TearDown() override {
    GameTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // One console line; returns what it answered.
  std::string Run(const std::string& line) {
    out_.str("");
    console_->Execute(line);
    return out_.str();
  }
  nlohmann::json State() { return nlohmann::json::parse(Run("state")); }
  // For a test that needs more of the console's commands.
  app::Console& console() { return *console_; }
  // Opens floor 1 of factory 1 and confirms its announcement, as a new player does.
  void OpenFirstFloor() {
    ASSERT_EQ(Run("unlock 1").rfind("ok", 0), 0u);
    ASSERT_EQ(Run("newfloor-ok").rfind("ok", 0), 0u);
  }
  void Frames(int64_t count) { runner_->RunFrames(count); }
  void Seconds(double seconds) { runner_->RunFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }
  // Frames of an exact length (the runner's own are 1/60 s).
  static void StepScene(float dt, int count) {
    for (int i = 0; i < count; ++i) engine::Scene::Current().RunFrame(dt);
  }

  static FactoryView& View() { return *FactoryViewMgr::Instance().currentFactoryView; }
  static FactoryInfo& Factory(int32_t id = 1) { return *FactoryMgr::Instance().GetFactoryInfoFromID(id); }
  static FloorView& Floor(int32_t index) { return *View().GetFloorViewWithID(index); }
  static RoboticView& Arm() { return *View().RoboticView; }

 private:
  class Driver : public app::FrameDriver {
   public:
    explicit Driver(platform::HeadlessRunner& runner) : runner_(runner) {}
    void RunFrames(int64_t count) override { runner_.RunFrames(count); }
    void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
    int64_t frames() const override { return runner_.frames(); }

   private:
    platform::HeadlessRunner& runner_;
  };

  std::filesystem::path dir_;
  std::unique_ptr<platform::HeadlessRunner> runner_;
  std::unique_ptr<Driver> driver_;
  std::ostringstream out_;
  std::unique_ptr<app::Console> console_;
};

}  // namespace bw::test
