#include "app/session_recording.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "engine/native/paths.h"
#include "engine/replay/recorder.h"
#include "engine/text/number_text.h"

namespace bw::app {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "session-";
constexpr std::string_view kExtension = ".rec";

// Zero-padded start times, so names sort as the sessions started; the
// process id keeps apart two sessions that start on the same saved time stamp.
std::string FileName(int64_t clockMicros) {
  std::string digits = engine::ToText(clockMicros < 0 ? int64_t{0} : clockMicros);
  if (digits.size() < 20) digits.insert(0, 20 - digits.size(), '0');
  return std::string(kPrefix) + digits + "-" + engine::ToText(static_cast<int64_t>(getpid())) +
         std::string(kExtension);
}

// Room for one more: the oldest go until fewer than the kept number remain.
void DropOldSessions(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with(kPrefix) && name.ends_with(kExtension)) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  const size_t keep = engine::recording::kKeptSessions - 1;
  for (size_t i = 0; i + keep < files.size(); ++i) fs::remove(files[i], ec);
}

}  // namespace

void StartRecording(const SessionStart& start) {
  if (engine::Paths::DataDir().empty()) return;
  const fs::path folder = fs::path(engine::Paths::DataDir()) / engine::recording::kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  DropOldSessions(folder);
  engine::Recorder::Start((folder / FileName(start.clockMicros)).string(), start.Encode());
}

void CheckpointWith(Console& console) {
  engine::Recorder::SetStateHash([&console] { return engine::recording::Hash(StateLine(console)); });
}

void FinishRecording() {
  engine::Recorder::Finish();
  engine::Recorder::SetStateHash({});
}

}  // namespace bw::app
