// A translation row: the key is the English text itself, and each language has a column.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"
#include "refdata/ref_row.h"

namespace bw {

class RefLanguage : public RefRow<RefLanguage, std::string> {
 public:
  static constexpr std::string_view kClassName = "RefLanguage";
  // A translation row stops after its last translation; the languages it leaves out show the key.
  static constexpr bool kRowsMayEndEarly = true;

  std::string Key;
  std::string CN;
  std::string DE;
  std::string ES;
  std::string FR;
  std::string ID;
  std::string IT;
  std::string JA;
  std::string KO;
  std::string PT;
  std::string RU;
  std::string TH;
  std::string TR;
  std::string VI;
  std::string ZH_TW;

  std::string_view GetFirstKeyName() const override { return "Key"; }
  void LoadByLine(const TableCells& _value, int _line) override;

  // The text of `_key` in the current language: the key itself when there is no row, the
  // language has no column or its cell is empty; "\n" in a cell becomes a line break.
  static std::string GetValue(std::string_view _key, bool isFormat = false);
  // The same text without a copy: a view into the table (or of `_key` itself),
  // valid until the tables are loaded again.
  static std::string_view GetValueView(std::string_view _key);
  // English, and each language with at least one translated text.
  static bool HasTranslations(int32_t language);
  // GetValue(_key) used as a format for the arguments.
  template <typename... Args>
  static std::string GetValueParam(std::string_view _key, const Args&... _obj) {
    return engine::Format(GetValue(_key), _obj...);
  }

 private:
  // The cell of the language with that system-language number; the key for English and
  // for numbers without a column.
  const std::string& Column(int32_t language) const;

  std::string keyShown_;  // Key with its line breaks, the English text
};

}  // namespace bw
