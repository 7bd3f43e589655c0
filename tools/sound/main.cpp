// beltworks-sounds OUT_DIR: synthesises the game's sound effects and its
// music loop into OUT_DIR/Sound, and prints each file's peak and RMS level.
// Run by the build into its own tree; files whose bytes did not change are
// left as they are.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"
#include "sound_files.h"

namespace {

namespace fs = std::filesystem;

// The music sits under the effects; a calm loop wants no more.
constexpr double kMusicPeak = 0.3;  // about -10.5 dBFS
constexpr float kMusicQuality = 0.3f;

struct Level {
  double peakDb;
  double rmsDb;
};

Level Measure(const std::vector<const sound::Samples*>& channels) {
  double peak = 0.0, sum = 0.0;
  std::size_t count = 0;
  for (const sound::Samples* s : channels) {
    for (float x : *s) {
      peak = std::max(peak, static_cast<double>(std::abs(x)));
      sum += static_cast<double>(x) * x;
    }
    count += s->size();
  }
  const double rms = count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
  return {20.0 * std::log10(peak), 20.0 * std::log10(rms)};
}

class Writer {
 public:
  explicit Writer(fs::path dir) : dir_(std::move(dir)) {}

  void Write(const std::string& file, const std::vector<uint8_t>& bytes, Level level) {
    const fs::path path = dir_ / file;
    std::cout << "beltworks-sounds: " << std::left << std::setw(12) << file << std::right << std::fixed
              << std::setprecision(1) << " peak " << level.peakDb << " dBFS, RMS " << level.rmsDb << " dBFS, "
              << bytes.size() << " bytes\n";
    if (bytes.empty()) {
      std::cerr << "beltworks-sounds: nothing to write for " << file << "\n";
      failed_ = true;
      return;
    }
    std::ifstream in(path, std::ios::binary);
    if (in && std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "beltworks-sounds: cannot write " << path << "\n";
      failed_ = true;
    }
  }

  bool failed() const { return failed_; }

 private:
  fs::path dir_;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: beltworks-sounds OUT_DIR\n";
    return 2;
  }
  const fs::path dir = fs::path(argv[1]) / "Sound";
  std::error_code ec;
  fs::create_directories(dir, ec);
  Writer writer(dir);
  for (const sound::Effect& e : sound::Effects())
    writer.Write(e.name + ".wav", sound::WavBytes(e.samples), Measure({&e.samples}));
  const sound::Stereo music = sound::MusicLoop(kMusicPeak);
  writer.Write("bgm.ogg", sound::OggVorbisBytes(music.left, music.right, kMusicQuality),
               Measure({&music.left, &music.right}));
  return writer.failed() ? 1 : 0;
}
