/*
 * Tries the locale variables in a fixed order and returns the first tag one of them yields.
 * TagOfVariable splits a value into entries and TagOfLocaleName parses each one. Its two empty
 * results differ: nullopt marks an unreadable entry, which is logged, while an empty string marks
 * one that names no language and is passed over silently. The environment arrives as a function,
 * so callers can supply their own values.
 */
#include "engine/native/device_language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

// These four handle ASCII only and do not depend on the C locale, unlike their <cctype>
// counterparts.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllOf(std::string_view text, bool (*test)(char)) {
  for (char c : text)
    if (!test(c)) return false;
  return true;
}

// One POSIX locale name, language[_territory][.codeset][@modifier] (a hyphen and a
// script subtag are read too), as a tag. "" when it names no language (empty, C,
// POSIX); nullopt when it cannot be read.
std::optional<std::string> TagOfLocaleName(std::string_view name) {
  // Cuts at whichever mark comes first, so "de_DE.UTF-8@euro" leaves "de_DE".
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "";
  std::string tag;
  bool hasScript = false, hasRegion = false;
  size_t start = 0;
  // The test allows start to equal the size so that a trailing separator yields one last empty
  // part: "de_" is then rejected rather than read as "de".
  for (bool first = true; start <= name.size(); first = false) {
    size_t end = name.find_first_of("_-", start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    start = end + 1;
    if (first) {
      if (part.size() < 2 || part.size() > 3 || !AllOf(part, IsAlpha)) return std::nullopt;
      for (char c : part) tag += Lower(c);
    } else if (part.size() == 4 && AllOf(part, IsAlpha) && !hasScript && !hasRegion) {
      // A script counts once and only before the region: "zh_hant_tw" becomes "zh-Hant-TW".
      hasScript = true;
      tag += '-';
      tag += Upper(part[0]);
      for (char c : part.substr(1)) tag += Lower(c);
    } else if (((part.size() == 2 && AllOf(part, IsAlpha)) || (part.size() == 3 && AllOf(part, IsDigit))) &&
               !hasRegion) {
      // Three digits are accepted as well as two letters, so "es_419" gives "es-419".
      hasRegion = true;
      tag += '-';
      for (char c : part) tag += Upper(c);
    } else {
      return std::nullopt;
    }
  }
  return tag;
}

// The tag of one variable's value (of its first usable entry for a list); "" for none.
std::string TagOfVariable(const char* variable, std::string_view value, bool isList) {
  while (true) {
    // Outside a list a colon stays in the entry, so "de:en" in LANG is unreadable as a whole.
    size_t end = isList ? value.find(':') : std::string_view::npos;
    std::string_view entry = value.substr(0, end);
    std::optional<std::string> tag = TagOfLocaleName(entry);
    if (!tag)
      Debug::LogWarning(std::string(variable) + ": \"" + std::string(entry) +
                        "\" names no language; ignored");
    else if (!tag->empty())
      return *tag;
    if (end == std::string_view::npos) return "";
    // Drops the entry and its colon: "C:de_DE:en" skips "C" and then returns "de-DE".
    value.remove_prefix(end + 1);
  }
}

}  // namespace

std::string DeviceLanguage::LocaleTag() {
  return LocaleTag([](const char* name) -> const char* { return std::getenv(name); });
}

std::string DeviceLanguage::LocaleTag(const Environment& environment) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (!value) continue;
    // Comparing with a string_view compares the characters; two plain pointers would compare
    // addresses.
    std::string tag = TagOfVariable(variable, value, variable == std::string_view("LANGUAGE"));
    if (!tag.empty()) return tag;
  }
  return "";
}

}  // namespace bw::engine
