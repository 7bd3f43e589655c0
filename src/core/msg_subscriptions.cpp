#include "core/msg_subscriptions.h"

#include "core/send.h"

namespace bw {

// A repeated handler may appear here twice: the bus keeps it once, and
// unregistering it a second time is ignored.
void MsgSubscriptions::Add(SendType type, BroadcastCallBack callback) {
  entries_.emplace_back(type, callback);
  Send::RegisterMsg(type, callback);
}

void MsgSubscriptions::Clear() {
  for (const auto& [type, callback] : entries_) Send::UnregisterMsg(type, callback);
  entries_.clear();
}

}  // namespace bw
