/*
 * Writes the flat colour materials, one belt material per section, a material for each tint in
 * use, and the small belt picture that the belt materials refer to by path.
 */
#include "materials.h"

#include <cstdint>
#include <string>
#include <vector>

#include "png_bytes.h"

namespace content {

void WriteMaterials(Writer& writer, const double (&sectionLengths)[3]) {
  writer.Write("Mat/Color.json", {{"color", "#FFFFFF"}});
  // The hit flash of products.
  writer.Write("Mat/Color_Red.json", {{"color", "#FF3B30"}});
  // Only the second scale value varies: a section 12 units long gets [1, 12], so the picture
  // repeats twelve times along it.
  for (int s = 0; s < 3; ++s)
    writer.Write("Mat/Belt_" + std::to_string(s + 1) + ".json",
                 {{"color", "#FFFFFF"},
                  {"texture", "Textures/Belt"},
                  {"scale", Json::array({1, Num(sectionLengths[s])})}});
  for (const std::string& hex : UsedTints())
    writer.Write("Mat/Tint_" + hex + ".json", {{"color", "#" + hex}});
}

void WriteBeltTexture(Writer& writer) {
  // One repeat of the belt: dark rubber with a lighter cleat across it.
  constexpr int kSize = 16;
  std::vector<uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The last 4 of 16 rows form the cleat, which also overrides the darker edge columns. The
      // brightest value, 112 + 12 = 124, still fits a byte.
      bool cleat = y >= 12;
      bool edge = x == 0 || x == kSize - 1;
      uint8_t v = cleat ? 112 : (edge ? 52 : 64);
      uint8_t* p = &rgba[(y * kSize + x) * 4];
      p[0] = v;
      p[1] = static_cast<uint8_t>(v + 4);
      p[2] = static_cast<uint8_t>(v + 12);
      p[3] = 255;
    }
  writer.WriteBytes("Textures/Belt.png", PngBytes(kSize, kSize, rgba));
}

}  // namespace content
