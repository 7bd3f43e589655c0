// Analytics kept on this machine: one JSON line per event, appended to a file
// in the data directory, with the UTC time in milliseconds.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bw::platform {

class AnalyticsFile {
 public:
  // An empty path keeps nothing.
  explicit AnalyticsFile(std::string path) : path_(std::move(path)) {}

  // `params` is the event's list or map of values. A file that cannot be
  // written is reported once; the game plays on without it.
  void Append(std::string_view event, nlohmann::ordered_json params);

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool warned_ = false;
};

}  // namespace bw::platform
