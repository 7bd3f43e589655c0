// Takes the picture of every view: one game process per view, on SDL's
// offscreen driver, in a save of its own, a few at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "view_set.h"

namespace screens {

struct Shot {
  std::filesystem::path picture;    // missing when the game wrote none
  std::vector<std::string> errors;  // the console's "error:" answers and the log's error lines
  int drawCalls = -1;               // of the pictured frame, as the screenshot's answer tells; -1 unknown
  bool exited = false;              // the game quit on its own with status 0
};

// Runs `game` for each view with its commands, then `screenshot` and `quit`;
// the scripts, saves, logs and pictures go to `work`.
std::vector<Shot> TakeShots(const std::vector<View>& views, const std::string& game,
                            const std::filesystem::path& work, int jobs);

}  // namespace screens
