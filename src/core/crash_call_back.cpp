/*
 * Installs the crash handler when the component awakes, with crash.txt as its data file, and
 * reports readiness by calling the init callback directly. The callback is skipped when Install
 * returns false. Both report callbacks save before they log.
 */
#include "core/crash_call_back.h"

#include "core/local_save.h"
#include "engine/log/debug.h"
#include "engine/native/crash_handler.h"
#include "engine/native/paths.h"

namespace bw {

using engine::Debug;

void CrashCallBack::Awake() {
  Debug::Log("【CrashCallBack :Try InitCarshCallBack");
  if (engine::CrashHandler::Install(engine::Paths::DataFile("crash.txt"))) CarshInitCallBack();
}

void CrashCallBack::CarshInitCallBack() { Debug::Log("【CrashCallBack :InitCarshCallBack"); }

void CrashCallBack::CarshCallBack() {
  LocalSave::SaveAll();
  Debug::Log("【CrashCallBack :CarshCallBack");
}

void CrashCallBack::CarshHandle() {
  LocalSave::SaveAll();
  Debug::Log("【CrashCallBack :CarshHandle");
}

}  // namespace bw
