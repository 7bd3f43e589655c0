// The booted game of SceneGame with a console that also knows the camera's
// commands, and small helpers for the camera, the worker and the pool.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "app/console.h"
#include "core/object_pool.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene.h"
#include "scene/camera_view_mgr.h"
#include "scene/scene_game.h"
#include "support/scene_count.h"

namespace bw::test {

class ShippingGame : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    driver_ = std::make_unique<Driver>(*this);
    console_ = std::make_unique<app::Console>(out_, *driver_);
    app::RegisterCoreCommands(*console_);
    app::RegisterStateCommand(*console_);
    app::RegisterEconomyCommands(*console_);
    app::RegisterSceneCommands(*console_);
    app::RegisterCameraCommands(*console_);
    app::RegisterShippingCommands(*console_);
  }

  // One console line (camera commands included); returns what it answered.
  std::string Cmd(const std::string& line) {
    out_.str("");
    console_->Execute(line);
    return out_.str();
  }
  nlohmann::json GameState() { return nlohmann::json::parse(Cmd("state")); }

  static CameraViewMgr& Cam() { return CameraViewMgr::Instance(); }
  static engine::Vector3 CamPos() { return Cam().m_camera->transform().position(); }
  static float CamSize() { return Cam().m_camera->orthographicSize(); }

  // Instances of a template's pool key that are out of the pool (in use).
  static int InUse(const std::string& templateName) {
    std::string key = templateName + "(Clone)";
    int count =
        CountObjects([&](const engine::GameObject& go) { return go.name() == key && !go.destroyed(); });
    auto parked = ObjectPool::Instance().poolDic.find(key);
    return count -
           (parked == ObjectPool::Instance().poolDic.end() ? 0 : static_cast<int>(parked->second.size()));
  }

 private:
  class Driver : public app::FrameDriver {
   public:
    explicit Driver(ShippingGame& game) : game_(game) {}
    void RunFrames(int64_t count) override {
      game_.Frames(count);
      frames_ += count;
    }
    void JumpClock(double) override {}
    int64_t frames() const override { return frames_; }

   private:
    ShippingGame& game_;
    int64_t frames_ = 0;
  };

  std::unique_ptr<Driver> driver_;
  std::ostringstream out_;
  std::unique_ptr<app::Console> console_;
};

}  // namespace bw::test
