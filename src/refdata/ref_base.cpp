/*
 * Reads typed values out of the one row being loaded and logs cells that cannot be used.
 * LoadByLine points the shared lineValue at the row's cells, the getters look fields up through
 * Cell, and bad input yields a default instead of stopping the load. The getters therefore work
 * only between LoadByLine and ClearData, for one row at a time.
 */
#include "refdata/ref_base.h"

#include <cmath>

#include "engine/text/format.h"
#include "refdata/value_rules.h"

namespace bw {

const TableCells* RefBase::lineValue = nullptr;

void RefBase::LoadByLine(const TableCells& _value, int _line) {
  // Only the address is kept, so the map must outlive the getter calls for this row.
  lineValue = &_value;
  line = _line;
}

// Having no current row counts as a missing field: both are logged with an empty value and give
// null, whereas an empty cell gives a pointer to an empty string.
const std::string* RefBase::Cell(std::string_view key) const {
  if (lineValue) {
    auto it = lineValue->find(key);
    if (it != lineValue->end()) return &it->second;
  }
  LogRowError(key, {});
  return nullptr;
}

void RefBase::LogRowError(std::string_view key, std::string_view value) const {
  LogRowError(ClassName(), line, key, value);
}

void RefBase::LogRowError(std::string_view rowClass, int line, std::string_view field,
                          std::string_view value) {
  engine::Debug::LogError(
      engine::Format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", rowClass, line, field, value));
}

void RefBase::LogEnumError(std::string_view key, std::string_view enumName, std::string_view value) {
  engine::Debug::LogError(
      engine::Format("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", key, enumName, value));
}

void RefBase::LogParseFailure(std::string_view typeName, std::string_view value, std::string_view failure) {
  engine::Debug::LogError(
      engine::Format("ParseValue type:{0}, value:{1}, failed: {2}", typeName, value, failure));
}

std::optional<bool> RefBase::ParseBool(std::string_view text) {
  auto equals = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    // Setting bit 0x20 makes ASCII capitals lower case, so "TRUE" matches; the words passed in
    // must be lower case.
    for (std::size_t i = 0; i < word.size(); ++i)
      if ((text[i] | 0x20) != word[i]) return false;
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

namespace {

// The length of the white-space character that `text` starts with, 0 for none. White space is
// what .NET's Trim removes and spreadsheet tools may leave around a cell: ASCII blanks and
// controls, and the Unicode spaces (no-break, ideographic, ...) encoded in UTF-8.
std::size_t SpaceAtFront(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [text](std::size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
  };
  const uint32_t first = byte(0);
  if (first == ' ' || (first >= '\t' && first <= '\r')) return 1;
  const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  if ((first & 0xE0) == 0xC0 && continuation(1)) {
    const uint32_t code = (first & 0x1F) << 6 | (byte(1) & 0x3F);
    return code == 0x85 || code == 0xA0 ? 2 : 0;
  }
  if ((first & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    // The bytes E3 80 80 give 3 << 12 = 0x3000, the ideographic space.
    const uint32_t code = (first & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    const bool space = code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
                       code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
    return space ? 3 : 0;
  }
  return 0;
}

// The length of the white-space character that `text` ends with, 0 for none.
std::size_t SpaceAtBack(std::string_view text) {
  // The character must fill the whole tail: for E3 80 80 the last one or two bytes give 0 and all
  // three give 3. Testing only for nonzero would take " x" as ending in white space.
  for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length)
    if (SpaceAtFront(text.substr(text.size() - length)) == length) return length;
  return 0;
}

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  while (std::size_t n = SpaceAtFront(text)) text.remove_prefix(n);
  while (std::size_t n = SpaceAtBack(text)) text.remove_suffix(n);
  return text;
}

// An empty cell gives 0 without a log line, but that 0 must still pass the column's rule; if it
// does not, the cell is logged and the fallback returned.
template <typename T, typename Parse>
T RefBase::GetNumber(std::string_view key, Parse parse) const {
  const std::string* cell = Cell(key);
  // One line per cell: a missing field has been logged already.
  bool logged = !cell;
  T value = 0;
  if (cell && !cell->empty() && !(parse(*cell, value) && std::isfinite(static_cast<double>(value)))) {
    LogRowError(key, *cell);
    logged = true;
    // An infinite float does parse, so value may hold it and must be reset before the rule is
    // tested.
    value = 0;
  }
  const ValueRule* rule = FindValueRule(ClassName(), key);
  if (!rule || rule->Allows(static_cast<double>(value))) return value;
  // A null cell has already set logged, so it is not dereferenced here; text such as "abc" was
  // logged above and gets no second line.
  if (!logged) LogRowError(key, *cell);
  return static_cast<T>(rule->fallback);
}

int32_t RefBase::GetInt(std::string_view key) const {
  return GetNumber<int32_t>(
      key, [](std::string_view text, int32_t& value) { return engine::TryParseInt32(text, value); });
}

float RefBase::GetFloat(std::string_view key) const {
  return GetNumber<float>(
      key, [](std::string_view text, float& value) { return engine::TryParseFloat(text, value); });
}

std::string RefBase::GetString(std::string_view key) const {
  const std::string* cell = Cell(key);
  return cell ? *cell : std::string();
}

bool RefBase::GetBool(std::string_view key) const {
  const std::string* cell = Cell(key);
  if (!cell || cell->empty()) return false;
  std::optional<bool> value = ParseBool(*cell);
  if (!value) LogRowError(key, *cell);
  return value.value_or(false);
}

}  // namespace bw
