// What the game plays: its sounds' names under "Sound/", the bus messages and
// button presses that play them, and the music loop from start-up on. Moments
// that send no message (a box closing, a level bought, a reward landing, a
// refusal) play their sound by name where they happen.
#pragma once

#include <string_view>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "engine/ui/ui_event.h"

namespace bw {

class GameSounds : public Singleton<GameSounds> {
 public:
  static constexpr std::string_view Click = "click";
  static constexpr std::string_view Coin = "coin";
  static constexpr std::string_view LevelUp = "levelup";
  static constexpr std::string_view Unlock = "unlock";
  static constexpr std::string_view Box = "box";
  static constexpr std::string_view Horn = "horn";
  static constexpr std::string_view Reward = "reward";
  static constexpr std::string_view Error = "error";
  static constexpr std::string_view Music = "bgm";

  // Listens and starts the music; the music and sound switches act on SoundMgr's volumes.
  void Init();
  void Clear();
  void InitMsg();
  void ClearMsg();

  // Plays the sound once the game's start-up ran Init, so that the balance
  // player and tests without a game, which call the same actions, stay silent.
  static void Play(std::string_view name);

 private:
  friend class Singleton<GameSounds>;
  GameSounds() = default;

  void OnCoinCollect(Payload) { Play(Coin); }
  void OnFloorUnlock(Payload) { Play(Unlock); }
  // A full truck drives off.
  void OnAddCar(Payload) { Play(Horn); }

  MsgSubscriptions subs_;
  engine::UiEvent<>::Id pressListener_ = 0;
  bool active_ = false;
};

}  // namespace bw
