/*
 * Brings the game up in two stages: OpenSave claims the data directory and installs the preference
 * store, then StartGame sets the resource root and random seed, joins the layers and creates the
 * launch object. BootGame runs both in a row, while a caller that must read the save in between
 * calls them itself. CloseSave ends the store that OpenSave installed.
 */
#include "app/game_boot.h"

#include <chrono>
#include <filesystem>

#include "app/install_hooks.h"
#include "app/local_ads_setup.h"
#include "app/session_recording.h"
#include "app/start_up_steps.h"
#include "core/crash_call_back.h"
#include "core/launch.h"
#include "engine/log/debug.h"
#include "engine/native/paths.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/save_lock.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/random/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "scene/scene_components.h"
#include "ui/window_framework.h"

namespace bw::app {

using engine::Debug;

bool OpenSave(const Options& options, std::string& refusal) {
  std::string dataDir = options.dataDir.empty() ? engine::SqlitePrefStore::DefaultDataDir() : options.dataDir;
  std::error_code ec;
  // The error-code overload reports a failure through ec instead of throwing.
  std::filesystem::create_directories(dataDir, ec);
  // The lock comes before the store is opened, so a refused run returns without touching the other
  // game's database.
  if (engine::SaveLock::Take(dataDir) == engine::SaveLock::Result::HeldElsewhere) {
    refusal = "another game is running on the save in " + dataDir + "; close it first";
    return false;
  }
  engine::Paths::SetDataDir(dataDir);
  engine::PrefStore::Install(engine::SqlitePrefStore::Open(dataDir));
  return true;
}

void CloseSave() { engine::PrefStore::Current().Close(); }

void ComposeGame() {
  RegisterSceneComponents();
  InstallWindowFramework();
  InstallHooks();
  InstallStartUpSteps();
}

bool StartGame(const Options& options) {
  if (!options.assetsDir.empty()) {
    if (!std::filesystem::is_directory(options.assetsDir)) {
      Debug::LogError("--assets: no such folder " + options.assetsDir);
      return false;
    }
    engine::Resources::SetRoot(options.assetsDir);
  }

  // Without a given seed the steady clock's tick count serves, so runs differ; the same value goes
  // to the generator and into the recording's start.
  uint64_t seed = options.hasSeed
                      ? options.seed
                      : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::Random::Seed(seed);
  // A replay plays a recording; it makes none.
  if (options.replayFile.empty()) StartRecording(SessionStart::Now(seed, options.headless, options.adsOff));

  // The hooks and start-up steps must be in place before Launch is added below, since that
  // component starts the game.
  ComposeGame();
  InstallLocalAds(options);
  // The start scene: one object holding the launch component and the crash hook.
  engine::GameObject* launch = engine::GameObject::Create("Launch");
  launch->AddComponent<CrashCallBack>();
  launch->AddComponent<Launch>();
  return true;
}

bool BootGame(const Options& options) {
  std::string refusal;
  if (OpenSave(options, refusal)) return StartGame(options);
  Debug::LogError(refusal);
  return false;
}

}  // namespace bw::app
