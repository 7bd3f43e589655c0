// The game's log: every line goes to standard error and to an in-memory ring
// that tests and the console's `log` command read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // The newest entries, oldest first (at most RingCapacity).
  static std::vector<LogEntry> Entries();
  // True when some entry of the given level (any level if omitted) contains the text.
  static bool Contains(std::string_view text);
  static bool Contains(LogLevel level, std::string_view text);
  static void ClearEntries();
  // Quiet mode keeps the ring but stops writing to standard error (bots, benchmarks).
  static void SetEchoToStderr(bool echo);
  // One more receiver of every line as it is logged, whatever ClearEntries does to
  // the ring (the tests' oracle of unexpected errors); nullptr for none.
  using Watcher = void (*)(const LogEntry& entry);
  static void SetWatcher(Watcher watcher);

  static constexpr std::size_t RingCapacity = 2048;
};

}  // namespace bw::engine
