/*
 * Captures a session's starting state and converts it to and from the bytes of a recording's
 * header. Encode and Decode must handle the same fields in the same order and widths, because the
 * bytes carry no field names. The saved prefs come last, as a count followed by key, kind and
 * value.
 */
#include "app/session_start.h"

#include "engine/camera/screen.h"
#include "engine/native/device_language.h"
#include "engine/replay/byte_fields.h"
#include "engine/time/clock.h"

namespace bw::app {

namespace {

// Written into recordings as a number (Int 0, Float 1, Text 2), so reordering these would misread
// existing files.
enum class ValueKind : uint8_t { Int, Float, Text };

}  // namespace

SessionStart SessionStart::Now(uint64_t seed, bool headless, bool adsOff) {
  SessionStart s;
  s.seed = seed;
  s.width = engine::Screen::width();
  s.height = engine::Screen::height();
  s.headless = headless;
  s.adsOff = adsOff;
  s.clockMicros = engine::Clock::Current().UtcNowMicros();
  s.localeTag = engine::DeviceLanguage::LocaleTag();
  const engine::PrefStore& store = engine::PrefStore::Current();
  // The key is moved only after Find has used it.
  for (std::string& key : store.Keys())
    if (const engine::PrefValue* value = store.Find(key)) s.store.emplace_back(std::move(key), *value);
  return s;
}

std::string SessionStart::Encode() const {
  engine::ByteWriter w;
  w.Put(seed);
  w.Put(width);
  w.Put(height);
  w.Put(static_cast<uint8_t>(headless));
  w.Put(static_cast<uint8_t>(adsOff));
  w.Put(clockMicros);
  w.PutText(localeTag);
  // Fixed at 32 bits, since size_t differs between platforms.
  w.Put(static_cast<uint32_t>(store.size()));
  for (const auto& [key, value] : store) {
    w.PutText(key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      w.Put(ValueKind::Int);
      w.Put(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      w.Put(ValueKind::Float);
      w.Put(*f);
    } else {
      w.Put(ValueKind::Text);
      w.PutText(std::get<std::string>(value));
    }
  }
  return w.bytes();
}

// Fills the fields as it goes, so after a false return they may be half set and must not be used.
bool SessionStart::Decode(std::string_view bytes) {
  engine::ByteReader r(bytes);
  uint8_t isHeadless = 0, isAdsOff = 0;
  uint32_t count = 0;
  r.Get(seed);
  r.Get(width);
  r.Get(height);
  r.Get(isHeadless);
  r.Get(isAdsOff);
  r.Get(clockMicros);
  r.GetText(localeTag);
  r.Get(count);
  headless = isHeadless != 0;
  adsOff = isAdsOff != 0;
  store.clear();
  // Testing r.ok() ends the loop at the first failed read, so a damaged count can't keep it
  // running past the data.
  for (uint32_t i = 0; i < count && r.ok(); ++i) {
    std::string key;
    ValueKind kind{};
    r.GetText(key);
    r.Get(kind);
    if (kind == ValueKind::Int) {
      int32_t v = 0;
      if (r.Get(v)) store.emplace_back(std::move(key), v);
    } else if (kind == ValueKind::Float) {
      float v = 0;
      if (r.Get(v)) store.emplace_back(std::move(key), v);
    } else if (kind == ValueKind::Text) {
      std::string v;
      if (r.GetText(v)) store.emplace_back(std::move(key), std::move(v));
    } else {
      return false;
    }
  }
  // Leftover bytes are refused as well as missing ones, and so is a screen side of zero or less.
  return r.ok() && r.done() && width > 0 && height > 0;
}

}  // namespace bw::app
