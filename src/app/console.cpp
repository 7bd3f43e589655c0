/*
 * Reads command lines, splits them into words and hands each to the handler registered under its
 * first word, which writes its answer to the shared output stream. Run feeds lines to Execute
 * until the input ends or a handler calls Stop, and a script file goes through the same path.
 * Commands must be registered before the lines that use them.
 */
#include "app/console.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/replay/recorder.h"

namespace bw::app {

void FrameDriver::RunInputFrame(const std::function<void()>& setInput) {
  engine::Input::BeginFrame();
  setInput();
  RunFrames(1);
}

Console::Console(std::ostream& out, FrameDriver& driver) : out_(out), driver_(driver) {
  Register("help", "help  list the commands", [](Console& c, Args) {
    for (const auto& [name, command] : c.commands_) c.out() << command.usage << '\n';
    c.out().flush();
  });
}

void Console::Register(std::string name, std::string usage, Handler handler) {
  // Registering a name again replaces the earlier usage and handler.
  commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

// There is no quoting: runs of white space only separate, so no token is ever empty.
std::vector<std::string> Tokenize(std::string_view line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    size_t start = i;
    while (i < line.size() && !(line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    if (i > start) tokens.emplace_back(line.substr(start, i - start));
  }
  return tokens;
}

// Counts characters, not bytes. A text of exactly 80 comes back whole; at the start of the 81st
// the first 80 are returned with "..." added, so a multi-byte character is not cut in two. A
// control character counts as one although it shows as four: byte 0x1B becomes \x1b.
std::string Excerpt(std::string_view text) {
  constexpr size_t kMaxCharacters = 80;
  std::string shown;
  size_t characters = 0;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // A UTF-8 continuation byte belongs to the character before it.
    bool continues = (byte & 0xC0) == 0x80;
    if (!continues && characters++ == kMaxCharacters) return shown + "...";
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789abcdef";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}

bool Console::Execute(std::string_view line) {
  if (stopped_) return false;
  std::vector<std::string> tokens = Tokenize(line);
  // Blank lines and # comments give no answer and do not stop the console.
  if (tokens.empty() || tokens.front().front() == '#') return true;
  auto it = commands_.find(tokens.front());
  if (it == commands_.end()) {
    Error("unknown command \"" + Excerpt(tokens.front()) + "\" (try help)");
    return true;
  }
  engine::Recorder::BeginCommand(line);
  // The arguments are a view into the local tokens, so a handler must not keep them after it
  // returns.
  it->second.handler(*this, Args(tokens).subspan(1));
  engine::Recorder::EndCommand();
  out_.flush();
  return !stopped_;
}

void Console::Run(std::istream& in) {
  std::string line;
  while (!stopped_ && std::getline(in, line)) Execute(line);
}

// True means only that the file was opened and run, even if some of its commands answered errors.
bool Console::RunScriptFile(const std::string& file) {
  std::ifstream script(file);
  if (!script) {
    engine::Debug::LogError("--script: cannot read " + file);
    return false;
  }
  Run(script);
  return true;
}

void Console::Error(std::string_view message) { out_ << "error: " << message << '\n'; }

void Console::Ok(std::string_view detail) {
  out_ << "ok";
  if (!detail.empty()) out_ << ' ' << detail;
  out_ << '\n';
}

}  // namespace bw::app
