#include "engine/audio/audio_backend.h"

#include "engine/audio/recording_audio_backend.h"

namespace bw::engine {

namespace {

std::unique_ptr<AudioBackend>& Slot() {
  // Never destroyed: sources destroyed at exit still stop their sound here.
  static auto* slot = new std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudioBackend>());
  return *slot;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
  if (backend) Slot() = std::move(backend);
}

}  // namespace bw::engine
