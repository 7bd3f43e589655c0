#include "services/my_event_manager.h"

#include <vector>

#include "engine/ads/ad_service.h"

namespace bw {

namespace {

// The tracker takes plain values: numbers, flags and texts as they are, an
// enum as its number, anything else by its type's name.
engine::AnalyticsValue ToAnalytics(const Arg& arg) {
  if (auto v = arg.As<bool>()) return *v;
  if (auto v = arg.As<int32_t>()) return int64_t{*v};
  if (auto v = arg.As<int64_t>()) return *v;
  if (auto v = arg.As<float>()) return double{*v};
  if (auto v = arg.As<double>()) return *v;
  if (auto v = arg.As<std::string>()) return *v;
  return arg.TypeName();
}

}  // namespace

void MyEventManager::TrackCustomEvent(std::string_view eventName, Payload _obj) {
  std::vector<engine::AnalyticsValue> params;
  params.reserve(_obj.size());
  for (const Arg& arg : _obj) params.push_back(ToAnalytics(arg));
  engine::AdService::Current().TrackEvent(eventName, params);
}

void MyEventManager::TrackCustomEvent(std::string_view eventName,
                                      const std::map<std::string, Arg>& eventProperties) {
  engine::AnalyticsProperties properties;
  for (const auto& [key, arg] : eventProperties) properties.emplace(key, ToAnalytics(arg));
  engine::AdService::Current().TrackEvent(eventName, properties);
}

}  // namespace bw
