/*
 * Lets a console user drive time, saved values, the log and the end of the run. Each handler
 * checks all its arguments before it touches the frame driver or the preference store, so a
 * rejected line changes nothing. Time moves in two separate ways: Advance and Frames run frames
 * through the driver, while ClockJump only asks it to shift the clock. Get and Set work on the
 * current preference store, and Flush asks for the save to be written.
 */
#include <cmath>
#include <ostream>
#include <variant>

#include "app/commands.h"
#include "core/local_save.h"
#include "engine/log/debug.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/application.h"
#include "engine/text/number_text.h"

namespace bw::app {

namespace {

using engine::PrefStore;
using engine::PrefValue;

void Advance(Console& c, Console::Args args) {
  double seconds = 0;
  if (args.size() != 1 || !engine::TryParseDouble(args[0], seconds) || !std::isfinite(seconds) ||
      seconds < 0 || seconds > 1e7) {
    c.Error("usage: advance SECONDS (0 to 10000000)");
    return;
  }
  c.driver().RunFrames(static_cast<int64_t>(std::llround(seconds * 60.0)));
  c.Ok("frame=" + engine::ToText(c.driver().frames()));
}

void Frames(Console& c, Console::Args args) {
  int64_t count = 0;
  if (args.size() != 1 || !engine::TryParseInt64(args[0], count) || count < 0 || count > 600000000) {
    c.Error("usage: frames N");
    return;
  }
  c.driver().RunFrames(count);
  c.Ok("frame=" + engine::ToText(c.driver().frames()));
}

// The jump may be negative, so the limit applies to its size in either direction.
void ClockJump(Console& c, Console::Args args) {
  double seconds = 0;
  if (args.size() != 1 || !engine::TryParseDouble(args[0], seconds) || !std::isfinite(seconds) ||
      std::fabs(seconds) > 1e10) {
    c.Error("usage: clock +SECONDS (or -SECONDS)");
    return;
  }
  c.driver().JumpClock(seconds);
  c.Ok();
}

// Tries int, then float; what remains must be a string, since std::get throws for another kind.
std::string ValueText(const PrefValue& v) {
  if (const int32_t* i = std::get_if<int32_t>(&v)) return engine::ToText(*i);
  if (const float* f = std::get_if<float>(&v)) return engine::ToText(*f);
  return std::get<std::string>(v);
}

void Get(Console& c, Console::Args args) {
  if (args.size() != 1) {
    c.Error("usage: get KEY");
    return;
  }
  const PrefValue* v = PrefStore::Current().Find(args[0]);
  if (!v) {
    c.Error("no key \"" + Excerpt(args[0]) + "\"");
    return;
  }
  // A found value is printed bare, without "ok", so an empty string answers an empty line.
  c.out() << ValueText(*v) << '\n';
}

// Keeps the kind already stored under the key; a new key is an int, a float,
// or else text, whichever the value parses as first.
void Set(Console& c, Console::Args args) {
  if (args.size() < 2) {
    c.Error("usage: set KEY VALUE");
    return;
  }
  std::string text = args[1];
  // The words are joined again with single spaces, so a longer run of white space inside a value
  // is not kept.
  for (size_t i = 2; i < args.size(); ++i) text += " " + args[i];
  PrefStore& store = PrefStore::Current();
  const PrefValue* old = store.Find(args[0]);
  int32_t i = 0;
  float f = 0;
  // The stored kind decides how the text is read: "5" stays text under a text key and becomes a
  // float under a float key. Under a new key "5" is stored as an int, "5.5" as a float and "abc"
  // as text. Int is tried before float because a whole number would parse as either.
  if (old && std::holds_alternative<int32_t>(*old)) {
    if (!engine::TryParseInt32(text, i))
      return c.Error("\"" + Excerpt(args[0]) + "\" holds an int; \"" + Excerpt(text) + "\" is none");
    store.SetInt(args[0], i);
  } else if (old && std::holds_alternative<float>(*old)) {
    if (!engine::TryParseFloat(text, f))
      return c.Error("\"" + Excerpt(args[0]) + "\" holds a float; \"" + Excerpt(text) + "\" is none");
    store.SetFloat(args[0], f);
  } else if (old) {
    store.SetString(args[0], text);
  } else if (engine::TryParseInt32(text, i)) {
    store.SetInt(args[0], i);
  } else if (engine::TryParseFloat(text, f)) {
    store.SetFloat(args[0], f);
  } else {
    store.SetString(args[0], text);
  }
  c.Ok();
}

void Flush(Console& c, Console::Args) {
  if (LocalSave::SaveAll())
    c.Ok();
  else
    c.Error("the save was not written");
}

// Prints one line per entry, and the closing "ok" marks the end of the list even when it is empty.
void Log(Console& c, Console::Args) {
  for (const engine::LogEntry& e : engine::Debug::Entries()) {
    const char* level = e.level == engine::LogLevel::Error     ? "error "
                        : e.level == engine::LogLevel::Warning ? "warning "
                                                               : "info ";
    c.out() << "log " << level << e.text << '\n';
  }
  c.Ok();
}

// The quit notice goes out before the application is told to quit. Stop then makes the running
// Execute return false, which ends the loop that feeds it lines.
void Quit(Console& c, Console::Args) {
  engine::Application::NotifyQuit();
  engine::Application::Quit();
  c.Ok();
  c.Stop();
}

}  // namespace

void RegisterCoreCommands(Console& console) {
  console.Register("advance", "advance SECONDS  run the game for that much game time (60 frames a second)",
                   Advance);
  console.Register("frames", "frames N  run N frames of 1/60 s", Frames);
  console.Register("clock", "clock +SECONDS  jump the wall clock", ClockJump);
  console.Register("get", "get KEY  read a saved value", Get);
  console.Register("set", "set KEY VALUE  write a saved value", Set);
  console.Register("flush", "flush  commit the save to disk", Flush);
  console.Register("log", "log  print the log ring", Log);
  console.Register("quit", "quit  save and exit", Quit);
}

}  // namespace bw::app
