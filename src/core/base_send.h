// The synchronous message bus: a sender's message reaches every handler
// registered for its identifier, in registration order, on the sender's stack.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/broadcast_call_back.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

template <typename TEnum, typename TSend>
class BaseSend : public Singleton<TSend> {
 public:
  void BaseRegisterMsg(TEnum _type, BroadcastCallBack _callback) {
    std::vector<BroadcastCallBack>& list = broadcastTable[_type];
    if (std::find(list.begin(), list.end(), _callback) == list.end()) list.push_back(_callback);
  }

  void BaseUnregisterMsg(TEnum _type, BroadcastCallBack _callback) {
    auto found = broadcastTable.find(_type);
    if (found == broadcastTable.end()) return;
    std::vector<BroadcastCallBack>& list = found->second;
    auto it = std::find(list.begin(), list.end(), _callback);
    if (it != list.end()) list.erase(it);
  }

  std::size_t BaseHandlerCount(TEnum _type) const {
    auto found = broadcastTable.find(_type);
    return found == broadcastTable.end() ? 0 : found->second.size();
  }

  std::size_t BaseHandlerCountOf(const void* _target) const {
    std::size_t count = 0;
    for (const auto& [type, list] : broadcastTable)
      for (const BroadcastCallBack& callback : list)
        if (callback.target() == _target) ++count;
    return count;
  }

  // Handlers may register, unregister and send while this runs: the list is
  // walked by index with its length re-read before every call, so a handler
  // added now is still called and one behind a removed handler moves up past
  // the index. The list itself stays put (map nodes are stable and lists are
  // never erased); each callback is copied out before the call because the call
  // may grow the list.
  void BaseSendMsg(TEnum _type, Payload _objs) {
    auto found = broadcastTable.find(_type);
    if (found == broadcastTable.end()) return;
    const std::vector<BroadcastCallBack>& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      BroadcastCallBack callback = list[i];
      callback(_objs);
    }
  }

 protected:
  BaseSend() = default;

  std::unordered_map<TEnum, std::vector<BroadcastCallBack>> broadcastTable;
};

}  // namespace bw
