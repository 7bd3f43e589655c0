// The sounds of the state line: the music, both volumes, and the latest sounds
// played with their times (seconds of real time since start-up, to the millisecond).
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "core/sound_mgr.h"
#include "engine/audio/audio_source.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

void WriteSounds(Json& state) {
  SoundMgr& sounds = SoundMgr::Instance();
  const engine::AudioSource& music = *sounds.bgSource;
  Json recent = Json::array();
  for (const SoundMgr::PlayedSound& played : sounds.RecentSounds())
    recent.push_back({{"name", played.name}, {"time", std::round(played.time * 1000.0) / 1000.0}});
  state["sounds"] = {{"music", music.clip() ? Json(music.clip()->name()) : Json(nullptr)},
                     {"musicPlaying", music.isPlaying()},
                     {"musicVolume", music.volume()},
                     {"soundVolume", sounds.soundSource->volume()},
                     {"recent", std::move(recent)}};
}

}  // namespace

void RegisterSoundCommands(Console& console) { console.AddStateWriter(WriteSounds); }

}  // namespace bw::app
