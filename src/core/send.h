// The game's message bus, reached through three static operations.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "core/base_send.h"
#include "core/send_shape.h"
#include "core/send_type.h"

namespace bw {

class Send : public BaseSend<SendType, Send> {
 public:
  static void RegisterMsg(SendType _type, BroadcastCallBack _callback) {
    Instance().BaseRegisterMsg(_type, _callback);
  }
  static void UnregisterMsg(SendType _type, BroadcastCallBack _callback) {
    Instance().BaseUnregisterMsg(_type, _callback);
  }
  // Read-only, for tests and debugging: the handlers registered for one
  // message, and those bound to one object over all messages.
  static std::size_t HandlerCount(SendType _type) { return Instance().BaseHandlerCount(_type); }
  static std::size_t HandlerCountOf(const void* _target) { return Instance().BaseHandlerCountOf(_target); }
  static void SendMsg(SendType _type, Payload _objs = {}) {
#ifndef NDEBUG
    // Debug and test builds hold every message to its declared shape.
    CheckPayload(_type, _objs);
#endif
    Instance().BaseSendMsg(_type, _objs);
  }
  // Send::SendMsg(SendType::AddCoin, {factoryId, amount})
  static void SendMsg(SendType _type, std::initializer_list<Arg> _objs) {
    SendMsg(_type, Payload(_objs.begin(), _objs.size()));
  }

 private:
  friend class Singleton<Send>;
  Send() = default;
};

}  // namespace bw
