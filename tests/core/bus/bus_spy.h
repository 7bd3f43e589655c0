// Listens to every identifier on the game's bus while it lives and keeps each
// message with a copy of its payload, in the order they were sent.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/send.h"

namespace bw::test {

class BusSpy {
 public:
  struct Message {
    SendType type;
    std::vector<Arg> payload;
  };

  BusSpy() {
    for (int32_t i = 0; i < kIds; ++i) {
      channels_[i] = {this, static_cast<SendType>(i + 1)};
      Send::RegisterMsg(channels_[i].type, BroadcastCallBack::Bind<&Channel::OnMsg>(&channels_[i]));
    }
  }
  ~BusSpy() {
    for (Channel& c : channels_) Send::UnregisterMsg(c.type, BroadcastCallBack::Bind<&Channel::OnMsg>(&c));
  }
  BusSpy(const BusSpy&) = delete;
  BusSpy& operator=(const BusSpy&) = delete;

  const std::vector<Message>& Messages() const { return messages_; }

 private:
  // One registration per identifier: a handler is not told which identifier it got.
  struct Channel {
    BusSpy* spy;
    SendType type;
    void OnMsg(Payload objs) { spy->messages_.push_back({type, {objs.begin(), objs.end()}}); }
  };
  static constexpr int32_t kIds = 100;

  std::array<Channel, kIds> channels_{};
  std::vector<Message> messages_;
};

}  // namespace bw::test
