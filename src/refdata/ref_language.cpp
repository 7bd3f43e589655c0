#include "refdata/ref_language.h"

#include "refdata/language_mgr.h"

namespace bw {

void RefLanguage::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Key = GetString("Key");
  CN = GetString("CN");
  DE = GetString("DE");
  ES = GetString("ES");
  FR = GetString("FR");
  ID = GetString("ID");
  IT = GetString("IT");
  JA = GetString("JA");
  KO = GetString("KO");
  PT = GetString("PT");
  RU = GetString("RU");
  TH = GetString("TH");
  TR = GetString("TR");
  VI = GetString("VI");
  ZH_TW = GetString("ZH_TW");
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
      return Key;
  }
}

bool RefLanguage::HasTranslations(int32_t language) {
  if (language == LanguageMgr::kEnglish) return true;
  for (const auto& entry : cacheMap) {
    const RefLanguage& row = *entry.row;
    if (&row.Column(language) != &row.Key && !row.Column(language).empty()) return true;
  }
  return false;
}

std::string RefLanguage::GetValue(std::string_view _key, bool /*isFormat*/) {
  if (_key.empty()) return {};
  // A missing translation is normal (texts that need none): no lookup error is logged.
  const RefLanguage* row = cacheMap.Find(_key);
  if (!row) return std::string(_key);
  std::string text = row->Column(LanguageMgr::Instance().CurLang());
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text.empty() ? std::string(_key) : text;
}

}  // namespace bw
