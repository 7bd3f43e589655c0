/*
 * Turns the command line into an Options value in one left-to-right pass, or into an error text
 * and no value at the first bad argument. Flags set a bool, while options with a value pull the
 * next argument through one shared lambda that moves the loop index on. Numbers and sizes are
 * checked as they are read, so a returned Options holds them in range. A rule that spans two
 * options is tested after the loop, once both are known.
 */
#include "app/options.h"

#include <string_view>

#include "engine/text/number_text.h"

namespace bw::app {

const char* UsageText() {
  return "Usage: beltworks [options]\n"
         "  --data-dir DIR      where the save (prefs.sqlite) lives; default: per-user data dir\n"
         "  --assets DIR        hand-written resource root (default: assets/ next to the executable or in "
         "the source tree); the generated content stays the build's\n"
         "  --seed N            seed of the game's random generator\n"
         "  --size WxH          logical screen size (default 450x800 windowed, 750x1334 headless)\n"
         "  --headless          run without a window at fixed 1/60 s steps\n"
         "  --console           read console commands from standard input\n"
         "  --script FILE       run console commands from FILE\n"
         "  --screenshot FILE   save a PNG of what the game shows after --frames N frames, then quit\n"
         "  --frames N          frames to run (before the screenshot), then quit\n"
         "  --view TEMPLATE     show one object template alone under the game's camera\n"
         "  --replay FILE       play a session's recording headless and print its last state\n"
         "  --ads on|off        off: no rewarded ad is ever ready (default on)\n"
         "  --help              this text\n"
         "  --version           the game's version\n";
}

namespace {

// Splits at the first 'x', so "450x800" parses "450" and "800" into 450 and 800. Both sides must
// lie in 64..16384: "63x800" is refused and "64x64" passes. w and h are written only after every
// check, so a refused text leaves them as they were.
bool ParseSize(std::string_view text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int32_t pw = 0, ph = 0;
  if (!engine::TryParseInt32(text.substr(0, x), pw) || !engine::TryParseInt32(text.substr(x + 1), ph))
    return false;
  if (pw < 64 || ph < 64 || pw > 16384 || ph > 16384) return false;
  w = pw;
  h = ph;
  return true;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the argument after the current one and steps i past it, so the loop doesn't read it
    // again as an option. Whatever comes next is taken, even if it begins with dashes: in
    // "--script --console" the file is named "--console". At the end of argv it fills error and
    // returns false, and the caller must then return nullopt.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    // Help doesn't end the parse, so a bad argument after it still fails the whole line.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--console") {
      o.console = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty path would put the save in the working directory, wherever that is.
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder, got \"\"";
        return std::nullopt;
      }
    } else if (arg == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(o.scriptFile)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else if (arg == "--view") {
      if (!value(o.viewTemplate)) return std::nullopt;
    } else if (arg == "--replay") {
      if (!value(o.replayFile)) return std::nullopt;
    } else if (arg == "--ads") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--ads needs on or off, got \"" + v + "\"";
        return std::nullopt;
      }
      // The text is known to be "on" or "off" here; a repeated option overwrites the earlier one,
      // so the last --ads counts.
      o.adsOff = v == "off";
    } else if (arg == "--seed") {
      int64_t seed = 0;
      if (!value(v)) return std::nullopt;
      if (!engine::TryParseInt64(v, seed)) {
        error = "--seed needs a whole number, got \"" + v + "\"";
        return std::nullopt;
      }
      // The text is parsed as signed, and a negative seed wraps modulo 2^64: -1 becomes
      // 18446744073709551615.
      o.seed = static_cast<uint64_t>(seed);
      // Zero is a valid seed and also the field's default, so this flag is what tells "--seed 0"
      // from no seed.
      o.hasSeed = true;
    } else if (arg == "--frames") {
      int32_t frames = 0;
      if (!value(v)) return std::nullopt;
      if (!engine::TryParseInt32(v, frames) || frames < 0) {
        error = "--frames needs a count, got \"" + v + "\"";
        return std::nullopt;
      }
      o.frames = frames;
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--size needs WIDTHxHEIGHT (64..16384), got \"" + v + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // Tested after the loop so that the two options clash in either order.
  if (o.headless && !o.screenshotFile.empty()) {
    error =
        "--screenshot needs a window; run it without --headless (SDL_VIDEODRIVER=offscreen draws without "
        "one)";
    return std::nullopt;
  }
  return o;
}

}  // namespace bw::app
