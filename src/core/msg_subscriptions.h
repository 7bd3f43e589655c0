// The bus handlers one owner registers, dropped together by one Clear() and by
// the destructor, so unregistering cannot drift from registering and a
// destroyed owner is never called.
#pragma once

#include <utility>
#include <vector>

#include "core/broadcast_call_back.h"
#include "core/send_type.h"

namespace bw {

class MsgSubscriptions {
 public:
  MsgSubscriptions() = default;
  ~MsgSubscriptions() { Clear(); }
  // The callbacks are bound to the owner, so they cannot follow a copy of it.
  MsgSubscriptions(const MsgSubscriptions&) = delete;
  MsgSubscriptions& operator=(const MsgSubscriptions&) = delete;

  // Registers on the bus at once, behind the handlers already there; a
  // handler added twice is called once, as the bus keeps it once.
  void Add(SendType type, BroadcastCallBack callback);
  // subs_.Add<&FactoryMgr::OnAddCoin>(SendType::AddCoin, this)
  template <auto Method, typename T>
  void Add(SendType type, T* target) {
    Add(type, BroadcastCallBack::Bind<Method>(target));
  }
  // Unregisters every handler added here and nothing else; safe from inside one of them.
  void Clear();

 private:
  std::vector<std::pair<SendType, BroadcastCallBack>> entries_;
};

}  // namespace bw
