/*
 * Opens the file anew for each event and appends one line, so no handle is held between events.
 */
#include "platform/local_ads/analytics_file.h"

#include <fstream>

#include "engine/log/debug.h"
#include "engine/time/clock.h"

namespace bw::platform {

void AnalyticsFile::Append(std::string_view event, nlohmann::ordered_json params) {
  if (path_.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = engine::Clock::Current().UtcNowMicros() / 1000;
  line["event"] = event;
  line["params"] = std::move(params);
  std::ofstream out(path_, std::ios::app);
  if (out) out << line.dump() << '\n';
  // Tested after the write, so a failed open and a failed write both reach the warning.
  if (out) return;
  if (!warned_) engine::Debug::LogWarning("analytics: cannot write " + path_);
  warned_ = true;
}

}  // namespace bw::platform
