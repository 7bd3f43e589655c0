/*
 * Resets the engine by clearing the scene, stopping the routine and tween runners, and then
 * resetting or replacing the remaining services. ResetGame calls it midway through its own
 * teardown, and EngineTest calls it directly after each test.
 */
#include "support/engine_reset.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/random/random.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

namespace bw::test {

using namespace bw::engine;

void ResetEngine() {
  Scene::Current().Clear();
  RoutineRunner::Main().StopAll();
  TweenSystem::Main().KillAll();
  EventSystem::Current().Reset();
  Time::Reset();
  Input::Reset();
  Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
  Screen::ClearWindowMapping();
  Application::Reset();
  Clock::Install(std::make_unique<SystemClock>());
  PrefStore::Install(std::make_unique<MemoryPrefStore>());
  // Replaces any backend a test installed, such as the mixer BusyMinuteTest hands over.
  AudioBackend::Install(std::make_unique<RecordingAudioBackend>());
  AdService::Install(nullptr);
  Random::Seed(0);
  RenderSettings::ResetCurrent();
  Resources::ResetRoot();
  Debug::SetEchoToStderr(true);
  // Comes last, so that lines logged by the steps above go too; the log oracle keeps its own
  // copies of error lines and still judges them.
  Debug::ClearEntries();
}

}  // namespace bw::test
