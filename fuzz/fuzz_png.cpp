// PNG files as textures are decoded: the header's size checked, then the pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bw::platform::RgbaImage image;
  std::string error;
  if (!bw::platform::ReadPngBytes(std::string_view(reinterpret_cast<const char*>(data), size), image,
                                  error) &&
      error.empty())
    __builtin_trap();  // every failure names its reason
  return 0;
}
