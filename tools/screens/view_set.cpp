/*
 * Parses a view set in one pass over its lines. Two pieces of state say where a command goes: the
 * open block, or else the views made by the last header. Directives and headers change that state,
 * while plain commands, @use and @repeat all go through `add`. Errors are gathered with their line
 * numbers and parsing carries on, so one run reports as many as it can.
 */
#include "view_set.h"

#include <charconv>
#include <map>
#include <sstream>

namespace screens {

namespace {

std::string Trim(const std::string& s) {
  // The carriage return is in the set because getline leaves it on lines that end in CRLF.
  size_t from = s.find_first_not_of(" \t\r");
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(" \t\r") - from + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Both numbers must fill their side of the first x: "450x800" passes, while "450x", "x800" and
// "1x2x3" fail. Each side is limited to 1 to 4096. On failure w and h may hold half a result.
bool ParseSize(const std::string& word, int& w, int& h) {
  size_t x = word.find('x');
  if (x == std::string::npos) return false;
  const char* end = word.data() + word.size();
  auto a = std::from_chars(word.data(), word.data() + x, w);
  auto b = std::from_chars(word.data() + x + 1, end, h);
  return a.ec == std::errc() && a.ptr == word.data() + x && b.ec == std::errc() && b.ptr == end && w > 0 &&
         h > 0 && w <= 4096 && h <= 4096;
}

}  // namespace

ViewSet ParseViewSet(const std::string& text) {
  ViewSet set;
  std::map<std::string, std::vector<std::string>> blocks;
  // Where commands go: the views of the last header (one per size), or the open block.
  std::vector<size_t> current;
  std::vector<std::string>* block = nullptr;
  // An open block takes the command before any view does. Returns false when there is nowhere to
  // put it, which each caller reports in its own words.
  auto add = [&](const std::string& command) {
    if (block) {
      block->push_back(command);
      return true;
    }
    for (size_t i : current) set.views[i].commands.push_back(command);
    return !current.empty();
  };
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string line = Trim(raw);
    auto error = [&](const std::string& what) {
      set.errors.push_back("line " + std::to_string(number) + ": " + what);
    };
    // A # starts a comment only at the head of a line; further on it is part of the command.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> words = Words(line);
    if (words[0] == "@block") {
      if (block)
        error("@block inside a block");
      else if (words.size() != 2)
        error("@block takes one name");
      else if (blocks.contains(words[1]))
        error("block " + words[1] + " defined twice");
      else {
        block = &blocks[words[1]];
        // A block ends the view before it: after @end, commands have no target until the next
        // header.
        current.clear();
      }
      continue;
    }
    if (words[0] == "@end") {
      if (!block) error("@end without @block");
      block = nullptr;
      continue;
    }
    if (words[0] == "@use") {
      // A wrong word count gives end() as well, so one check covers both mistakes and the message
      // tells them apart.
      auto it = words.size() == 2 ? blocks.find(words[1]) : blocks.end();
      if (it == blocks.end()) {
        error(words.size() == 2 ? "no block " + words[1] : "@use takes one name");
        continue;
      }
      std::vector<std::string> commands = it->second;  // copied: the block being filled may be this one
      for (const std::string& c : commands)
        if (!add(c)) {
          error("@use outside a view");
          break;
        }
      continue;
    }
    if (words[0] == "@repeat") {
      int times = 0;
      // The three words are checked first, so that words[1] exists and the command isn't empty.
      bool counted =
          words.size() >= 3 &&
          std::from_chars(words[1].data(), words[1].data() + words[1].size(), times).ec == std::errc() &&
          times > 0 && times <= 1000;
      if (!counted) {
        error("@repeat takes a count from 1 to 1000 and a command");
        continue;
      }
      // The command is the rest of the line after the count, spaces and all.
      std::string command = Trim(line.substr(line.find(words[1], words[0].size()) + words[1].size()));
      for (int i = 0; i < times; ++i)
        if (!add(command)) {
          error("@repeat outside a view");
          break;
        }
      continue;
    }
    if (line.front() == '[') {
      // Cleared before the header is checked, so that commands under a bad header don't slip into
      // the previous view.
      current.clear();
      if (block) {
        error("view inside a block");
        continue;
      }
      if (line.back() != ']') {
        error("a view header ends with ]");
        continue;
      }
      std::vector<std::string> parts = Words(line.substr(1, line.size() - 2));
      View view;
      std::vector<std::pair<int, int>> sizes;
      bool ok = !parts.empty();
      if (!ok) error("a view needs a name");
      for (size_t i = 1; ok && i < parts.size(); ++i) {
        int w = 0, h = 0;
        size_t eq = parts[i].find('=');
        // Tested before the size, so a value such as MODE=2x3 isn't read as one. The key can't be
        // empty, the value can.
        if (eq != std::string::npos && eq > 0)
          view.env.emplace_back(parts[i].substr(0, eq), parts[i].substr(eq + 1));
        else if (ParseSize(parts[i], w, h))
          sizes.emplace_back(w, h);
        else {
          error("neither a size WxH nor KEY=VALUE: " + parts[i]);
          ok = false;
        }
      }
      if (ok && sizes.empty()) {
        error("view " + parts[0] + " has no size");
        ok = false;
      }
      if (!ok) continue;
      // "[shop 450x800 800x450 A=1]" makes "shop 450x800" and "shop 800x450", both with A=1.
      // `current` holds indexes, since push_back may move the views.
      for (auto [w, h] : sizes) {
        View v = view;
        v.name = parts[0] + " " + std::to_string(w) + "x" + std::to_string(h);
        v.width = w;
        v.height = h;
        current.push_back(set.views.size());
        set.views.push_back(std::move(v));
      }
      continue;
    }
    if (line[0] == '@') {
      error("unknown directive " + words[0]);
      continue;
    }
    if (!add(line)) error("a command outside a view");
  }
  // Checked after the last line, whose number the message carries.
  if (block) set.errors.push_back("line " + std::to_string(number) + ": a block is not closed with @end");
  return set;
}

}  // namespace screens
