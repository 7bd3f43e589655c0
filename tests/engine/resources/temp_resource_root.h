// A throw-away resource root for tests: files written into a fresh temporary
// folder that Resources reads from, removed again at the end of the test, when
// the root it replaced is back.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

namespace bw::test {

class TempResourceRoot {
 public:
  TempResourceRoot() : previous_(engine::Resources::Root()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-resources-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    engine::Resources::SetRoot(dir_);
  }
  ~TempResourceRoot() {
    engine::Resources::SetRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempResourceRoot(const TempResourceRoot&) = delete;
  TempResourceRoot& operator=(const TempResourceRoot&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // Writes the file at a path relative to the root, folders included.
  void Write(std::string_view relative, std::string_view content) const {
    std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

inline void PutU32(std::string& out, uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (bigEndian ? 24 - 8 * i : 8 * i));
}

// The start of a PNG file: signature and IHDR chunk, which is all a sprite reads.
inline std::string PngHeader(uint32_t width, uint32_t height) {
  std::string png("\x89PNG\r\n\x1A\n", 8);
  PutU32(png, 13, true);
  png += "IHDR";
  PutU32(png, width, true);
  PutU32(png, height, true);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  PutU32(png, 0, true);  // CRC, not checked
  return png;
}

// A silent 16-bit mono PCM WAV of the given sample frames.
inline std::string Wav(uint32_t frames, uint32_t rate) {
  std::string wav = "RIFF";
  PutU32(wav, 36 + frames * 2, false);
  wav += "WAVEfmt ";
  PutU32(wav, 16, false);
  wav += std::string("\x01\x00\x01\x00", 4);  // PCM, mono
  PutU32(wav, rate, false);
  PutU32(wav, rate * 2, false);
  wav += std::string("\x02\x00\x10\x00", 4);  // 2-byte frames, 16 bits
  wav += "data";
  PutU32(wav, frames * 2, false);
  wav += std::string(frames * 2, '\0');
  return wav;
}

}  // namespace bw::test
