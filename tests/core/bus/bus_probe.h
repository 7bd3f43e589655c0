// A named bus handler that notes each call in a shared journal and may act on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/broadcast_call_back.h"
#include "core/payload.h"

namespace bw::test {

struct Probe {
  std::string name;
  std::vector<std::string>* journal;
  std::function<void(Payload)> action;

  void OnMsg(Payload objs) {
    journal->push_back(name);
    if (action) action(objs);
  }
  void OnOther(Payload) { journal->push_back(name + ".other"); }
  BroadcastCallBack Callback() { return BroadcastCallBack::Bind<&Probe::OnMsg>(this); }
};

}  // namespace bw::test
