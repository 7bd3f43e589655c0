// The texts the save store holds: numbers, time stamps and dates, and the JSON
// of saved lists and dictionaries. What parses must also write back to itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/serialization.h"
#include "engine/text/number_text.h"
#include "engine/time/date_time.h"
#include "fuzz_log.h"

namespace {

// Traps instead of using assert, so a broken rule stops the run in builds with NDEBUG too, and
// libFuzzer keeps the input.
void Check(bool holds) {
  if (!holds) __builtin_trap();
}

// Compares the bytes, because 0.0 == -0.0 is true and a lost minus sign would pass an ordinary
// comparison.
template <typename T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Text that does not parse is simply skipped; once it does, its written form must parse too. The
// elements of the two lists are not compared.
template <typename T>
void ListRoundTrip(std::string_view text) {
  bw::Serialization<T> list;
  std::string error;
  if (!bw::FromJson(text, list, error)) return;
  bw::Serialization<T> again;
  Check(bw::FromJson(bw::ToJson(list), again, error));
}

template <typename K, typename V>
void DictionaryRead(std::string_view text) {
  bw::Serialization<K, V> dictionary;
  std::string error;
  if (bw::FromJson(text, dictionary, error)) bw::ToJson(dictionary);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw::engine;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t i32 = 0;
  if (TryParseInt32(text, i32)) {
    int32_t back = 0;
    Check(TryParseInt32(ToText(i32), back) && back == i32);
  }
  int64_t i64 = 0;
  if (TryParseInt64(text, i64)) {
    int64_t back = 0;
    Check(TryParseInt64(ToText(i64), back) && back == i64);
  }
  float f = 0.0f;
  // NaN is left out, since its payload bits need not survive being written as text and SameBits
  // would then fail.
  if (TryParseFloat(text, f) && !std::isnan(f)) {
    float back = 0.0f;
    Check(TryParseFloat(ToText(f), back) && SameBits(back, f));
  }
  double d = 0.0;
  if (TryParseDouble(text, d) && !std::isnan(d)) {
    double back = 0.0;
    Check(TryParseDouble(ToText(d), back) && SameBits(back, d));
  }
  if (std::optional<DateTime> date = DateTime::Parse(text)) {
    // Both sides are optionals: a failed second parse is empty, never equals the date held here,
    // and so traps as well.
    Check(DateTime::Parse(date->ToText()) == date);
    date->ToStampText();
  }
  ListRoundTrip<int32_t>(text);
  ListRoundTrip<int64_t>(text);
  ListRoundTrip<std::string>(text);
  ListRoundTrip<bool>(text);
  DictionaryRead<int32_t, double>(text);
  DictionaryRead<std::string, int32_t>(text);
  return 0;
}
