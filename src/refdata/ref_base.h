// Base of every reference row: the typed getters that read one cell of the row being
// loaded, with the loader's log lines for cells that are missing, do not convert or hold
// a number their column's rule does not allow (refdata/value_rules.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "refdata/enum_names.h"

namespace bw {

// The cells of one row by field name.
using TableCells = std::map<std::string, std::string, std::less<>>;

// `text` without the white space around it: ASCII blanks and controls and the Unicode spaces
// (UTF-8), as .NET's Trim.
std::string_view TrimSpace(std::string_view text);

class RefBase {
 public:
  virtual ~RefBase() = default;

  // The row's line counter as the loader numbered it.
  int line = 0;

  virtual std::string_view GetFirstKeyName() const { return "refbase"; }
  // Row classes call this first, then read their fields with the getters.
  virtual void LoadByLine(const TableCells& _value, int _line);

  // Forgets the row being read; the loader calls it after every row.
  static void ClearData() { lineValue = nullptr; }

  // The row error log: the cell `value` of `field` in the row on `line` of `rowClass` is wrong.
  static void LogRowError(std::string_view rowClass, int line, std::string_view field,
                          std::string_view value);

  // One list part or cell converted to T (text, int32, int64, float, bool or a named
  // enumeration); nothing, with a log line, when it does not convert.
  template <typename T>
  static std::optional<T> ParseValue(std::string_view _value);

  // `orgi` split at `separator`, each part converted with ParseValue; parts that do not
  // convert are logged and left out.
  template <typename T>
  static std::vector<T> GetList(std::string_view orgi, char separator);

 protected:
  // The row class name, as the row error log names it.
  virtual std::string_view ClassName() const = 0;

  // A cell that holds no number (or an infinite one) reads 0 and one outside its column's
  // rule reads the rule's fallback, both with the row error log; an empty cell reads 0.
  int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  template <TableEnum E>
  E GetEnum(std::string_view key) const;
  // The cell split at ";".
  template <typename T>
  std::vector<T> GetList(std::string_view key) const;

 private:
  // The cell of `key` in the row being read; null (after the row error log) when the
  // table has no such field.
  const std::string* Cell(std::string_view key) const;
  void LogRowError(std::string_view key, std::string_view value) const;
  // The number in the cell of `key`, read with `parse` and held to the column's rule.
  template <typename T, typename Parse>
  T GetNumber(std::string_view key, Parse parse) const;
  static void LogEnumError(std::string_view key, std::string_view enumName, std::string_view value);
  static void LogParseFailure(std::string_view typeName, std::string_view value, std::string_view failure);
  static std::optional<bool> ParseBool(std::string_view text);
  // Every part of `text` between separators through ParseValue; onFailure() for each
  // part that gives nothing.
  template <typename T, typename OnFailure>
  static std::vector<T> ParseParts(std::string_view text, char separator, OnFailure onFailure);

  static const TableCells* lineValue;
};

template <typename T>
std::optional<T> RefBase::ParseValue(std::string_view _value) {
  if (_value.empty()) return T{};
  std::string_view text = TrimSpace(_value);
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (TableEnum<T>) {
    std::optional<T> value = ParseEnumName<T>(text);
    if (!value)
      LogParseFailure(EnumNames<T>::kType, text,
                      "Requested value '" + std::string(text) + "' was not found.");
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    std::optional<bool> value = ParseBool(text);
    if (!value)
      LogParseFailure("System.Boolean", text,
                      "String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    return value;
  } else {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float>,
                  "ParseValue converts text, int, long, float, bool and named enumerations");
    T value{};
    bool parsed;
    if constexpr (std::is_same_v<T, int32_t>)
      parsed = engine::TryParseInt32(text, value);
    else if constexpr (std::is_same_v<T, int64_t>)
      parsed = engine::TryParseInt64(text, value);
    else
      parsed = engine::TryParseFloat(text, value);
    if (parsed) return value;
    constexpr std::string_view typeName = std::is_same_v<T, int32_t>   ? "System.Int32"
                                          : std::is_same_v<T, int64_t> ? "System.Int64"
                                                                       : "System.Single";
    LogParseFailure(typeName, text, "Input string was not in a correct format.");
    return std::nullopt;
  }
}

template <typename T, typename OnFailure>
std::vector<T> RefBase::ParseParts(std::string_view text, char separator, OnFailure onFailure) {
  std::vector<T> list;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    std::size_t length = end == std::string_view::npos ? end : end - start;
    std::optional<T> value = ParseValue<T>(text.substr(start, length));
    if (value)
      list.push_back(std::move(*value));
    else
      onFailure();
    if (end == std::string_view::npos) return list;
    start = end + 1;
  }
}

template <typename T>
std::vector<T> RefBase::GetList(std::string_view orgi, char separator) {
  if (orgi.empty()) {
    engine::Debug::LogError("原字符串：为空");
    return {};
  }
  return ParseParts<T>(orgi, separator,
                       [orgi] { engine::Debug::LogError("字符串转换失败,原字符串为" + std::string(orgi)); });
}

template <TableEnum E>
E RefBase::GetEnum(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (cell && cell->empty()) return E{};
  std::string_view text = cell ? std::string_view(*cell) : std::string_view();
  std::optional<E> value = ParseEnumName<E>(text);
  if (value) return *value;
  LogEnumError(key, EnumNames<E>::kType, text);
  return E{};
}

template <typename T>
std::vector<T> RefBase::GetList(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (!cell || cell->empty()) return {};
  return ParseParts<T>(*cell, ';', [this, key, cell] { LogRowError(key, *cell); });
}

}  // namespace bw
