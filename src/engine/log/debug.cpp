/*
 * Passes the three log calls through one writer, which echoes the line to standard error, stores
 * it in the ring and then hands the stored entry to the watcher. The ring, the echo flag and the
 * watcher sit in one process-wide state that the readers and setters share.
 */
#include "engine/log/debug.h"

#include <cstdio>
#include <deque>

namespace bw::engine {

namespace {

struct LogState {
  std::deque<LogEntry> ring;
  bool echo = true;
  Debug::Watcher watcher = nullptr;
};

LogState& State() {
  // Never destroyed: components may log from late destructors at exit.
  static LogState* state = new LogState();
  return *state;
}

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.echo) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  if (s.ring.size() >= Debug::RingCapacity) s.ring.pop_front();
  s.ring.push_back({level, std::string(text)});
  // The reference points into the ring: a watcher that needs the text after it returns must copy
  // it, since ClearEntries or later lines destroy the entry.
  if (s.watcher) s.watcher(s.ring.back());
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

std::vector<LogEntry> Debug::Entries() { return {State().ring.begin(), State().ring.end()}; }

bool Debug::Contains(std::string_view text) {
  for (const LogEntry& e : State().ring)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

bool Debug::Contains(LogLevel level, std::string_view text) {
  for (const LogEntry& e : State().ring)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}

void Debug::ClearEntries() { State().ring.clear(); }
void Debug::SetEchoToStderr(bool echo) { State().echo = echo; }
void Debug::SetWatcher(Watcher watcher) { State().watcher = watcher; }

}  // namespace bw::engine
