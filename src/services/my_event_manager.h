// The game's custom analytics events, passed to the ad service's tracker.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class MyEventManager : public Singleton<MyEventManager> {
 public:
  void TrackCustomEvent(std::string_view eventName, Payload _obj);
  void TrackCustomEvent(std::string_view eventName, const std::map<std::string, Arg>& eventProperties);
};

}  // namespace bw
