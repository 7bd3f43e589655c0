// The desktop's language as a locale tag ("de-DE", "pt-BR", "zh-Hant-TW"), read
// from the environment in the order gettext reads it: LANGUAGE (a colon-separated
// list of preferences), then LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include <functional>
#include <string>

namespace bw::engine {

class DeviceLanguage {
 public:
  // The value of an environment variable, or null when it is not set.
  using Environment = std::function<const char*(const char* name)>;

  // From this process's environment.
  static std::string LocaleTag();
  // The first locale the variables name, as language[-Script][-REGION]; empty, "C" and
  // "POSIX" name none, so the next variable counts. Codesets and modifiers are dropped.
  // "" when none names a language; an unreadable value is logged and skipped.
  static std::string LocaleTag(const Environment& environment);
};

}  // namespace bw::engine
