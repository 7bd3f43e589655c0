// The player manager of the framework; every hook is empty.
#pragma once

#include "core/singleton.h"

namespace bw {

class PlayerMgr : public Singleton<PlayerMgr> {
 public:
  void Init() {}
  void InitMsg() {}
  void ClearMsg() {}
  void Clear() {}
  void StartBattle() {}
  void OnUpdate() {}

 private:
  friend class Singleton<PlayerMgr>;
  PlayerMgr() = default;
};

}  // namespace bw
