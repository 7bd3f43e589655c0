// beltworks-sheet VIEWSET OUT.png [--game EXE] [--jobs N] [--columns N] [--tile-height PX] [--work DIR]
// Renders every view of a view set (views/*.txt) with the game on SDL's
// offscreen driver and lays the pictures out on one contact sheet. Exits 1
// when nothing could be drawn, 2 when the sheet was written but a view logged
// errors or left no picture (their captions are red).
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "contact_sheet.h"
#include "view_shots.h"

namespace {

// Returns the exit status, so that main can print the usage and leave in one statement.
int Usage() {
  std::cerr << "usage: beltworks-sheet VIEWSET OUT.png [--game EXE] [--jobs N] [--columns N] "
               "[--tile-height PX] [--work DIR]\n";
  return 1;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// Takes the whole word or nothing: "8x", "+8", "0" and numbers too big for an int are refused. A
// refused word may still have changed out, so callers must not go on with it.
bool ParseInt(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> positional;
  std::string game = BW_GAME_EXECUTABLE;
  // Stays empty unless --work is given, which later decides who owns the directory.
  std::filesystem::path work;
  int jobs = 3;
  screens::SheetLayout layout;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // An option given last, without its value, matches none of the branches that need one and ends
    // at the "--" check with the usage.
    bool hasValue = i + 1 < argc;
    if (a == "--game" && hasValue)
      game = argv[++i];
    else if (a == "--work" && hasValue)
      work = argv[++i];
    else if (a == "--jobs" && hasValue) {
      if (!ParseInt(argv[++i], jobs)) return Usage();
    } else if (a == "--columns" && hasValue) {
      if (!ParseInt(argv[++i], layout.columns)) return Usage();
    } else if (a == "--tile-height" && hasValue) {
      if (!ParseInt(argv[++i], layout.tileHeight)) return Usage();
    } else if (a.starts_with("--"))
      return Usage();
    else
      positional.push_back(a);
  }
  if (positional.size() != 2) return Usage();

  std::string text;
  if (!ReadFile(positional[0], text)) {
    std::cerr << "beltworks-sheet: cannot read " << positional[0] << "\n";
    return 1;
  }
  screens::ViewSet set = screens::ParseViewSet(text);
  for (const std::string& e : set.errors) std::cerr << positional[0] << ": " << e << "\n";
  // One bad line stops the run before any game is started, although the parser still returns the
  // views it could read.
  if (!set.errors.empty() || set.views.empty()) {
    std::cerr << "beltworks-sheet: " << (set.views.empty() ? "no views" : "the view set has errors") << "\n";
    return 1;
  }
  std::string fontBytes;
  auto font = ReadFile(std::filesystem::path(BW_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf", fontBytes)
                  ? bw::engine::Font::FromBytes(std::move(fontBytes), "DejaVuSans")
                  : nullptr;
  if (!font) {
    std::cerr << "beltworks-sheet: no caption font in " << BW_ASSETS_DIR << "/Fonts\n";
    return 1;
  }
  // Noted before work is filled in, since only a directory chosen here may be deleted at the end;
  // one named with --work is kept.
  bool ownWork = work.empty();
  if (ownWork)
    work = std::filesystem::temp_directory_path() / ("beltworks-sheet-" + std::to_string(getpid()));
  std::filesystem::create_directories(work);

  std::vector<screens::Shot> shots = screens::TakeShots(set.views, game, work, jobs);
  // Sized once and not grown afterwards, because the tiles keep pointers to its elements until the
  // sheet is composed.
  std::vector<bw::platform::RgbaImage> pictures(shots.size());
  std::vector<screens::Tile> tiles;
  bool complete = true;
  for (size_t i = 0; i < shots.size(); ++i) {
    std::string error;
    // A picture that is absent or cannot be decoded makes the tile a placeholder; the run goes on
    // with the other views.
    bool read =
        !shots[i].picture.empty() && bw::platform::ReadPng(shots[i].picture.string(), pictures[i], error);
    // A missing picture alone doesn't set this, but it does clear complete, and ComposeSheet turns
    // the caption red for it too.
    bool flagged = !shots[i].errors.empty() || !shots[i].exited;
    complete = complete && read && !flagged;
    // Shots come back in the order of the views, so one index serves both.
    std::string caption = set.views[i].name;
    // Below zero means the count is unknown, and the caption then leaves it out; 0 is a real count
    // and is shown.
    if (shots[i].drawCalls >= 0) caption += "  " + std::to_string(shots[i].drawCalls) + " draws";
    tiles.push_back({read ? &pictures[i] : nullptr, caption, flagged});
  }
  bw::platform::RgbaImage sheet = screens::ComposeSheet(tiles, layout, *font);
  std::string error;
  // On failure this returns ahead of the clean-up, so the work directory remains.
  if (!bw::platform::WritePng(std::string(positional[1]), sheet, error)) {
    std::cerr << "beltworks-sheet: " << error << "\n";
    return 1;
  }
  std::cout << "wrote " << positional[1] << " (" << tiles.size() << " views, " << sheet.width << "x"
            << sheet.height << ")\n";
  // A sheet with a red caption keeps its views' logs to look at.
  if (ownWork && complete) std::filesystem::remove_all(work);
  return complete ? 0 : 2;
}
