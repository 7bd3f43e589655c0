#include "core/load_scene_mgr.h"

#include "core/co_delegator.h"
#include "core/game_state_mgr.h"

namespace bw {

void LoadSceneMgr::LoadScene(std::string sceneName, GameState nextState, bool syn) {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  if (syn)
    LoadSceneSyn(std::move(sceneName), nextState);
  else
    CoDelegator::Instance().StartCoroutine(LoadSceneAsyn(std::move(sceneName), nextState));
}

void LoadSceneMgr::LoadSceneSyn(std::string, GameState nextState) {
  GameStateMgr::Instance().SwitchState(nextState);
}

// The scene is resident, so the load's progress is 1 from the start: no
// LoadingProgress is sent and the switch happens at once.
engine::Routine LoadSceneMgr::LoadSceneAsyn(std::string, GameState nextState) {
  GameStateMgr::Instance().SwitchState(nextState);
  co_return;
}

}  // namespace bw
