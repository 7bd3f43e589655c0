/*
 * Runs one child process per view and gathers what each leaves behind. Start writes the script and
 * spawns the game with its output sent to files; `finish` waits for any child to end and reads
 * those files into that view's Shot. The two share only the view's directory, so its name and the
 * file names must agree in both. TakeShots keeps at most `jobs` children alive and returns when
 * the last has ended.
 */
#include "view_shots.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

extern char** environ;

namespace screens {

namespace {

std::vector<std::string> Environment(const View& view) {
  // Later writes win: the inherited environment first, then the offscreen driver, then the view's
  // own settings, which may therefore replace the driver too. The map leaves one entry per name.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    size_t eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env["SDL_VIDEODRIVER"] = "offscreen";
  for (const auto& [key, value] : view.env) env[key] = value;
  std::vector<std::string> out;
  for (const auto& [key, value] : env) out.push_back(key + "=" + value);
  return out;
}

// The pointers lead into the strings themselves, which must outlive the result and stay unchanged.
// The closing null is how the spawned program finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// 0 when the process could not be started.
pid_t Start(const View& view, const std::string& game, const std::filesystem::path& dir) {
  // Creates dir on the way, which the script and the output files need.
  std::filesystem::create_directories(dir / "save");
  {
    // The inner scope closes the script, and so flushes it, before the game can open it.
    std::ofstream script(dir / "script.txt");
    for (const std::string& c : view.commands) script << c << "\n";
    script << "screenshot " << (dir / "picture.png").string() << "\nquit\n";
  }
  std::vector<std::string> args = {game,
                                   "--size",
                                   std::to_string(view.width) + "x" + std::to_string(view.height),
                                   "--data-dir",
                                   (dir / "save").string(),
                                   "--script",
                                   (dir / "script.txt").string()};
  std::vector<std::string> env = Environment(view);
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Named strings, because the c_str() pointers handed to the file actions must stay valid until
  // the spawn.
  std::string out = (dir / "stdout.txt").string(), err = (dir / "stderr.txt").string();
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, not -1, and takes the path as given, without
  // searching PATH.
  int failed = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

// The lines of a file that contain `mark`.
void Collect(const std::filesystem::path& file, const std::string& mark, std::vector<std::string>& out) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.find(mark) != std::string::npos) out.push_back(line);
}

// The draw calls the answer to the view's screenshot reports: "ok FILE drawCalls=N ...".
int DrawCalls(const std::filesystem::path& out, const std::string& picture) {
  std::ifstream in(out);
  // The path must be spelled exactly as in the script's screenshot line, so both build it from the
  // same dir.
  const std::string answer = "ok " + picture + " drawCalls=";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(answer)) continue;
    // Stays -1 when no number follows the equals sign.
    int calls = -1;
    const char* from = line.data() + answer.size();
    std::from_chars(from, line.data() + line.size(), calls);
    return calls;
  }
  return -1;
}

}  // namespace

std::vector<Shot> TakeShots(const std::vector<View>& views, const std::string& game,
                            const std::filesystem::path& work, int jobs) {
  // One Shot per view from the start, so results stand in view order however the games finish.
  std::vector<Shot> shots(views.size());
  std::map<pid_t, size_t> running;
  auto finish = [&] {
    int status = 0;
    // Blocks until some child ends, whichever it is; the pid then leads back to the view.
    pid_t pid = waitpid(-1, &status, 0);
    auto it = running.find(pid);
    if (it == running.end()) return;
    size_t i = it->second;
    running.erase(it);
    std::filesystem::path dir = work / ("view_" + std::to_string(i + 1));
    Shot& shot = shots[i];
    // A game killed by a signal counts as not exited, just like one that returned another status.
    shot.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (std::filesystem::exists(dir / "picture.png")) shot.picture = dir / "picture.png";
    Collect(dir / "stdout.txt", "error:", shot.errors);
    shot.drawCalls = DrawCalls(dir / "stdout.txt", (dir / "picture.png").string());
    Collect(dir / "stderr.txt", "[error]", shot.errors);
    std::cout << (shot.picture.empty() ? "no picture: " : "") << views[i].name;
    if (!shot.errors.empty())
      std::cout << " (" << shot.errors.size() << " errors, see " << dir.string() << ")";
    std::cout << "\n";
  };
  for (size_t i = 0; i < views.size(); ++i) {
    while (static_cast<int>(running.size()) >= std::max(jobs, 1)) finish();
    pid_t pid = Start(views[i], game, work / ("view_" + std::to_string(i + 1)));
    // Nothing to wait for, so the view isn't entered in running; its Shot keeps its defaults and
    // gets this one error.
    if (pid == 0) {
      std::cerr << "beltworks-sheet: cannot start " << game << "\n";
      shots[i].errors.push_back("the game did not start");
      continue;
    }
    running[pid] = i;
  }
  while (!running.empty()) finish();
  return shots;
}

}  // namespace screens
