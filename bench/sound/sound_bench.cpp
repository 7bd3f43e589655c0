// The music loop streamed from its Ogg Vorbis file against the same loop
// decoded whole into memory (the reference): the memory each holds while the
// music plays, and the share of one core the mixer takes for a busy mix (the
// music and a sound effect every half second) at the device's rate, in its
// 1024-frame blocks.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_reader.h"
#include "engine/audio/software_mixer.h"
#include "engine/resources/resources.h"

namespace {

using bw::engine::AudioClip;
using bw::engine::ClipReader;
using bw::engine::Resources;
using bw::engine::SoftwareMixer;

constexpr int kRate = 44100;
constexpr std::size_t kBlock = 1024;
constexpr const char* kEffects[] = {"click", "coin", "levelup", "unlock", "box", "horn", "reward", "error"};

std::shared_ptr<const AudioClip> Load(const std::string& name) {
  return Resources::Load<AudioClip>("Sound/" + name);
}

// Heap in use, the large blocks malloc maps on their own included.
std::size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The loop decoded whole into a 16-bit stereo WAV clip.
std::shared_ptr<const AudioClip> DecodedWhole(const std::shared_ptr<const AudioClip>& music) {
  std::unique_ptr<ClipReader> reader = ClipReader::Open(music);
  std::vector<float> block(2 * kBlock);
  std::vector<uint8_t> wav(44);
  while (std::size_t n = reader->Read(block.data(), kBlock)) {
    for (std::size_t i = 0; i < 2 * n; ++i) {
      const auto s = static_cast<int16_t>(block[i] * 32767.0f);
      wav.push_back(static_cast<uint8_t>(s));
      wav.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
  }
  auto put = [&wav](std::size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      wav[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  const auto data = static_cast<uint32_t>(wav.size() - 44);
  const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
  const std::size_t at[] = {0, 8, 12, 36};
  for (int i = 0; i < 4; ++i) std::copy_n(tags[i], 4, wav.begin() + static_cast<std::ptrdiff_t>(at[i]));
  put(4, 36 + data, 4);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, 2, 2);
  put(24, kRate, 4);
  put(28, kRate * 4, 4);
  put(32, 4, 2);
  put(34, 16, 2);
  put(40, data, 4);
  return AudioClip::FromBytes("bgm_decoded", wav);
}

std::shared_ptr<const AudioClip> Music(bool streamed) {
  auto music = Load("bgm");
  return streamed ? music : DecodedWhole(music);
}

// Memory the playing music holds: its clip and the mixer's voice (the decoder included).
void BM_MusicMemory(benchmark::State& state) {
  const bool streamed = state.range(0) == 1;
  double megabytes = 0.0;
  for (auto _ : state) {
    Resources::ClearCache();
    const std::size_t before = HeapInUse();
    {
      auto music = Music(streamed);
      SoftwareMixer mixer(kRate);
      mixer.Play(1, music, true, 1.0f);
      std::vector<int16_t> out(2 * kBlock);
      mixer.Render(out);
      music.reset();
      Resources::ClearCache();
      megabytes = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
    }
  }
  state.SetLabel(streamed ? "streamed Ogg Vorbis" : "reference: decoded whole");
  state.counters["MB"] = megabytes;
}
BENCHMARK(BM_MusicMemory)->Arg(1)->Arg(0)->Iterations(3);

// One minute of a busy mix; the counter is the mixer's share of one core in per cent.
void BM_MixBusyMinute(benchmark::State& state) {
  const bool streamed = state.range(0) == 1;
  auto music = Music(streamed);
  std::vector<std::shared_ptr<const AudioClip>> effects;
  for (const char* name : kEffects) effects.push_back(Load(name));
  std::vector<int16_t> out(2 * kBlock);
  double share = 0.0;
  for (auto _ : state) {
    SoftwareMixer mixer(kRate);
    mixer.Play(1, music, true, 1.0f);
    const std::size_t blocks = 60 * kRate / kBlock;
    const double start = CpuSeconds();
    for (std::size_t b = 0; b < blocks; ++b) {
      // A sound every half second, the effects in turn.
      if (b * kBlock % (kRate / 2) < kBlock) mixer.PlayOneShot(2, effects[b % effects.size()], 1.0f);
      mixer.Render(out);
      benchmark::DoNotOptimize(out.data());
    }
    share = 100.0 * (CpuSeconds() - start) / (static_cast<double>(blocks * kBlock) / kRate);
  }
  state.SetLabel(streamed ? "streamed Ogg Vorbis" : "reference: decoded whole");
  state.counters["core_pct"] = share;
}
BENCHMARK(BM_MixBusyMinute)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
