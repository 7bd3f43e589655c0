// Font files: loaded, then asked what text layout and the glyph atlas ask.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/font/font.h"
#include "fuzz_log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto font = bw::engine::Font::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "Fuzz");
  if (!font) return 0;
  font->LineHeight(10.0f);
  // Starts at glyph 0, so the first Kerning call pairs glyph 0 with A; from then on each glyph is
  // paired with the one before it, as in A then V.
  int previous = 0;
  for (char32_t c : {U'A', U'V', U'g', U'0', U' ', U'\u20AC'}) {
    // The index goes on unchecked, whatever the damaged font answers for the character.
    int glyph = font->GlyphIndex(c);
    font->Advance(glyph, 10.0f);
    font->Kerning(previous, glyph, 10.0f);
    font->Rasterize(glyph, 24);
    previous = glyph;
  }
  return 0;
}
