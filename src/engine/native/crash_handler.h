// Fatal-signal hook: writes a short crash note (naming the session's
// recording) with async-signal-safe calls only, writes out what the recording
// still holds, then re-raises the signal with its default action. Saving is not done
// here (not safe inside a signal handler); the store's periodic commits keep it.
#pragma once

#include <string>

namespace bw::engine {

class CrashHandler {
 public:
  // Installs the handler for SIGSEGV, SIGABRT, SIGBUS and SIGFPE, run on an
  // alternate stack of the calling (main) thread so a stack overflow still
  // writes its note; the note goes to notePath (appended). Returns false when a
  // handler could not be installed.
  static bool Install(const std::string& notePath);
  static bool installed();
};

}  // namespace bw::engine
