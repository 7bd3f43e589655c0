/*
 * Plays effects for bus messages and button presses, and lets every effect through Play only
 * between Init and Clear, which set and reset the shared flag.
 */
#include "scene/game_sounds.h"

#include "core/sound_mgr.h"
#include "engine/ui/button.h"

namespace bw {

void GameSounds::Init() {
  active_ = true;
  InitMsg();
  SoundMgr::Instance().PlayMusic(Music);
}

void GameSounds::InitMsg() {
  // Dropping earlier subscriptions first keeps a second call from playing each sound twice.
  ClearMsg();
  subs_.Add<&GameSounds::OnCoinCollect>(SendType::FactoryCoinCollect, this);
  subs_.Add<&GameSounds::OnFloorUnlock>(SendType::FloorUnlock, this);
  subs_.Add<&GameSounds::OnAddCar>(SendType::AddCar, this);
  pressListener_ = engine::Button::onAnyPress.AddListener([] { Play(Click); });
}

void GameSounds::ClearMsg() {
  subs_.Clear();
  // Zero stands for no listener, so ClearMsg can be repeated.
  if (pressListener_ != 0) engine::Button::onAnyPress.RemoveListener(pressListener_);
  pressListener_ = 0;
}

void GameSounds::Clear() {
  ClearMsg();
  active_ = false;
}

void GameSounds::Play(std::string_view name) {
  if (Instance().active_) SoundMgr::Instance().PlaySound(name);
}

}  // namespace bw
