// The error lines the real executable writes ("[error] ..." on standard error),
// passed on to the running test's log, so the log oracle holds a run of the game
// as a process to the same rule as the code a test runs in its own process.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/debug.h"
#include "support/shell_run.h"

namespace bw::test {

// Logs each error line of a run's standard error, kept in `file`, as "the game: <line>".
inline void PassOnGameErrors(const std::filesystem::path& file) {
  constexpr std::string_view kError = "[error] ";
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kError)) continue;
    engine::Debug::LogError("the game: " + line.substr(kError.size()));
  }
}

// Runs the game's shell command with its standard error in `errFile`, then passes that on.
inline ShellRun RunGame(const std::string& command, const std::filesystem::path& errFile) {
  ShellRun r = RunShell(command + " 2>" + errFile.string());
  PassOnGameErrors(errFile);
  return r;
}

// What the game answered, a line each.
inline std::vector<std::string> AnswerLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One headless run of `game` reading `commands` on its console, as a player's
// machine runs it: the commands and its standard error are kept in `dir`, the
// save in `dataDir`.
inline ShellRun RunConsoleGame(const std::string& game, const std::filesystem::path& dir,
                               const std::filesystem::path& dataDir, const std::string& commands) {
  std::ofstream(dir / "input.txt") << commands;
  return RunGame(
      game + " --headless --console --data-dir " + dataDir.string() + " < " + (dir / "input.txt").string(),
      dir / "stderr.txt");
}

}  // namespace bw::test
