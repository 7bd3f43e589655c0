/*
 * Fills the translation rows and looks texts up in them. LoadByLine converts line-break marks once
 * per row; GetValueView then finds the row by key and lets Column pick the text for LanguageMgr's
 * current language, falling back to the key. GetValue is the same lookup returned as a copy.
 */
#include "refdata/ref_language.h"

#include "refdata/language_mgr.h"

namespace bw {

namespace {

// "\\n" in a cell is a line break; replaced once here so that a lookup is only a view.
std::string WithBreaks(std::string text) {
  // Two characters become one, so the search resumes at at + 1, just after the new break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

void RefLanguage::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Key = GetString("Key");
  // Key keeps the cell as read; keyShown_ is what Column returns for English.
  keyShown_ = WithBreaks(Key);
  CN = WithBreaks(GetString("CN"));
  DE = WithBreaks(GetString("DE"));
  ES = WithBreaks(GetString("ES"));
  FR = WithBreaks(GetString("FR"));
  ID = WithBreaks(GetString("ID"));
  IT = WithBreaks(GetString("IT"));
  JA = WithBreaks(GetString("JA"));
  KO = WithBreaks(GetString("KO"));
  PT = WithBreaks(GetString("PT"));
  RU = WithBreaks(GetString("RU"));
  TH = WithBreaks(GetString("TH"));
  TR = WithBreaks(GetString("TR"));
  VI = WithBreaks(GetString("VI"));
  ZH_TW = WithBreaks(GetString("ZH_TW"));
}

const std::string& RefLanguage::Column(int32_t language) const {
  switch (language) {
    case 40:
      return CN;
    case 41:
      return ZH_TW;
    case 15:
      return DE;
    case 34:
      return ES;
    case 14:
      return FR;
    case 20:
      return ID;
    case 21:
      return IT;
    case 22:
      return JA;
    case 23:
      return KO;
    case 28:
      return PT;
    case 30:
      return RU;
    case 36:
      return TH;
    case 37:
      return TR;
    case 39:
      return VI;
    default:
      return keyShown_;
  }
}

bool RefLanguage::HasTranslations(int32_t language) {
  if (language == LanguageMgr::kEnglish) return true;
  for (const auto& entry : cacheMap) {
    const RefLanguage& row = *entry.row;
    // Comparing addresses tells a language without a column, for which Column returns keyShown_
    // itself, from one whose text merely equals the key.
    if (&row.Column(language) != &row.keyShown_ && !row.Column(language).empty()) return true;
  }
  return false;
}

std::string_view RefLanguage::GetValueView(std::string_view _key) {
  if (_key.empty()) return {};
  // A missing translation is normal (texts that need none): no lookup error is logged.
  const RefLanguage* row = cacheMap.Find(_key);
  if (!row) return _key;
  const std::string& text = row->Column(LanguageMgr::Instance().CurLang());
  // With language 15 and an empty DE cell the result is _key as passed in, which lives only as
  // long as the caller's text.
  return text.empty() ? _key : std::string_view(text);
}

std::string RefLanguage::GetValue(std::string_view _key, bool /*isFormat*/) {
  return std::string(GetValueView(_key));
}

}  // namespace bw
