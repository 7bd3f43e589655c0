// The one launch component of the scene: process settings at creation, the
// start-up sequence when first enabled, the frame loop, the after-frame step,
// pause and resume, and saving when the application loses focus or quits.
#pragma once

#include "core/singleton_mono_behavior.h"
#include "engine/routine/routine.h"
#include "engine/scene/event.h"

namespace bw::engine {
class GridGraph;
}

namespace bw {

class Launch : public SingletonMonoBehavior<Launch> {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  engine::Routine InitClient();
  void InitLogic();
  void InitView();
  void UpdateView();

  // The scene's path-finding grid the worker walks on; the first active one when unset.
  engine::GridGraph* astar = nullptr;

 protected:
  void AwakeSingleton() override;

 private:
  void Save();

  bool clientStarted_ = false;
  engine::Event<bool>::Id focusListener_ = 0;
  engine::Event<bool>::Id pauseListener_ = 0;
  engine::Event<>::Id quitListener_ = 0;
};

}  // namespace bw
