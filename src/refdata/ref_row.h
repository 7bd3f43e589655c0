// What every row class has besides its columns: the static `cacheMap` of all its rows in
// file order, the `GetRef` lookup, and the class and resource names the loader uses.
// A row class derives from RefRow<itself> and declares kClassName ("RefFloor").
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/ref_base.h"
#include "refdata/ref_table.h"

namespace bw {

template <typename Derived, typename Key = int32_t>
class RefRow : public RefBase {
 public:
  using KeyType = Key;
  using Table = RefTable<Key, Derived>;
  // Whether a row may stop before the last field; a row class of that kind hides this.
  static constexpr bool kRowsMayEndEarly = false;

  // Empty until the loader fills it; never changed afterwards.
  static constinit inline Table cacheMap{};

  // The row stored under `key`, or null after the error log "error <class> key:<key>".
  static const Derived* GetRef(typename Table::LookupKey key) {
    const Derived* row = cacheMap.Find(key);
    if (!row) engine::Debug::LogError("error " + std::string(Derived::kClassName) + " key:" + KeyText(key));
    return row;
  }

  // The resource name: the class name without "Ref", in lower case ("RefCEOSkill" is "ceoskill").
  static std::string TableName() {
    std::string name(Derived::kClassName.substr(3));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

 protected:
  std::string_view ClassName() const override { return Derived::kClassName; }

 private:
  static std::string KeyText(typename Table::LookupKey key) {
    if constexpr (std::is_same_v<Key, std::string>)
      return std::string(key);
    else
      return engine::ToText(static_cast<int32_t>(key));
  }
};

}  // namespace bw
