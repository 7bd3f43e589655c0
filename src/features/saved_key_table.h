// The saved keys whose values can be checked, one row each: the keys a row
// covers, how their value is stored and which values can occur. Start-up puts
// a value that cannot occur (a damaged save) back to the nearest one that can
// before the models read it; a headless run starts its clock at the newest
// time stamp saved.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class SavedKind {
  Int,       // an integer
  Amount,    // money as text, a whole number
  Stamp,     // a Unix time stamp in seconds as text
  EndStamp,  // the same for a time still to come (a boost's end): no clock starts there
};

struct SavedKeyRow {
  // The key; '#' stands for a number (a factory id, a floor's place) and a final '*' for any name.
  std::string pattern;
  SavedKind kind;
  // The value nearest to `value` that can occur; `numbers` are the key's '#' numbers in order.
  double (*nearestSound)(double value, std::span<const int32_t> numbers);
};

class SavedKeyTable {
 public:
  static const std::vector<SavedKeyRow>& Rows();
  // The row that covers `key`, null for a key no row covers.
  static const SavedKeyRow* RowOf(std::string_view key);
  // Rewrites each saved value that cannot occur to its nearest sound value, with a
  // warning; other keys are left as they are. Needs the reference tables.
  static void Mend();
  // The newest time stamp saved (damaged ones taken at their sound value), 0 when
  // there is none. Needs no reference tables.
  static int64_t NewestStamp();
};

}  // namespace bw
