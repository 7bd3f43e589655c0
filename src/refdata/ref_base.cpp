#include "refdata/ref_base.h"

#include "engine/text/format.h"

namespace bw {

const TableCells* RefBase::lineValue = nullptr;

void RefBase::LoadByLine(const TableCells& _value, int _line) {
  lineValue = &_value;
  line = _line;
}

const std::string* RefBase::Cell(std::string_view key) const {
  if (lineValue) {
    auto it = lineValue->find(key);
    if (it != lineValue->end()) return &it->second;
  }
  LogRowError(key, {});
  return nullptr;
}

void RefBase::LogRowError(std::string_view key, std::string_view value) const {
  engine::Debug::LogError(
      engine::Format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", ClassName(), line, key, value));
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
    for (std::size_t i = 0; i < word.size(); ++i)
      if ((text[i] | 0x20) != word[i]) return false;
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

int32_t RefBase::GetInt(std::string_view key) const {
  const std::string* cell = Cell(key);
  int32_t value = 0;
  if (cell) engine::TryParseInt32(*cell, value);
  return value;
}

float RefBase::GetFloat(std::string_view key) const {
  const std::string* cell = Cell(key);
  float value = 0;
  if (cell) engine::TryParseFloat(*cell, value);
  return value;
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
