// Scene loading service. The game runs in one scene that is always loaded, so
// a load completes at once; the game itself never calls these.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"

namespace bw {

class LoadSceneMgr : public Singleton<LoadSceneMgr> {
 public:
  void LoadScene(std::string sceneName, GameState nextState, bool syn);
  void LoadSceneSyn(std::string sceneName, GameState nextState);
  // Would report LoadingProgress while a load runs; the resident scene is done at once.
  engine::Routine LoadSceneAsyn(std::string sceneName, GameState nextState);
};

}  // namespace bw
