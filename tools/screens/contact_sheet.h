// Lays pictures out on one sheet: a grid of tiles scaled to one height, each
// with its caption under it, in the order given.
#pragma once

#include <string>
#include <vector>

#include "engine/font/font.h"
#include "platform/sdl/png_file.h"

namespace screens {

struct Tile {
  const bw::platform::RgbaImage* picture = nullptr;  // null: a placeholder says so
  std::string caption;
  bool flagged = false;  // the caption in red: the view logged errors
};

struct SheetLayout {
  int tileHeight = 400;
  int columns = 8;
  int gap = 12;
  int captionHeight = 26;
};

bw::platform::RgbaImage ComposeSheet(const std::vector<Tile>& tiles, const SheetLayout& layout,
                                     const bw::engine::Font& font);

}  // namespace screens
