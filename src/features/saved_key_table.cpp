#include "features/saved_key_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "core/local_save.h"
#include "core/time_mgr.h"
#include "economy/boost_info.h"
#include "economy/boost_timer.h"
#include "economy/ceo_info.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/floor_info.h"
#include "economy/grade_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/robotic_info.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/prefs/pref_store.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"
#include "engine/time/date_time.h"
#include "features/achievement_state.h"
#include "features/guide_mgr.h"
#include "features/shop_item_info.h"
#include "features/shop_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_map.h"
#include "refdata/ref_mission.h"
#include "refdata/ref_product.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_upgrade.h"
#include "refdata/ref_world.h"
#include "refdata/task_type.h"

namespace bw {

namespace {

using Numbers = std::span<const int32_t>;

// The money texts round to 15 digits, which lifts the largest double out of range:
// infinite money becomes this round amount instead, whose text reads back as written.
constexpr double kMostAmount = 1e308;

std::string FloorKey(const char* name) { return std::string(name) + "_#_#"; }
std::string FactoryKey(const char* name) { return std::string("Factory_") + name + "#"; }

// The pattern with its '#' replaced by the numbers, in order.
std::string KeyOf(std::string_view pattern, Numbers numbers) {
  std::string key;
  size_t next = 0;
  for (char c : pattern)
    if (c == '#' && next < numbers.size())
      key += engine::ToText(numbers[next++]);
    else
      key += c;
  return key;
}

double SoundAmount(double value, Numbers) {
  return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, kMostAmount);
}

// From the epoch to the last second a date can hold.
double SoundStamp(double value, Numbers) {
  static const double last =
      static_cast<double>(engine::DateTime::MaxValue().UnixMicros() / engine::TimeSpan::MicrosPerSecond);
  return std::clamp(value, 0.0, last);
}

// A key the table's rows hold, else its first (with no table loaded, any key).
template <typename Row>
double SoundRowKey(double key, Numbers) {
  const auto& rows = Row::cacheMap;
  if (rows.empty() || rows.Contains(engine::ToInt32Trunc(key))) return key;
  return rows.begin()->key;
}

// Counters the game adds one to: any count from 0 that leaves room for the next.
double SoundCount(double count, Numbers) {
  return std::clamp(count, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max() - 1));
}

// A bool reads true only as 1, so anything else is the 0 the game reads.
double SoundBool(double value, Numbers) { return value == 1.0 ? 1.0 : 0.0; }

// 0 (none) or a key of the table (any key with no table loaded).
template <typename Row>
double SoundRowKeyOrNone(double key, Numbers numbers) {
  const bool known = SoundRowKey<Row>(key, numbers) == key;
  return key == 0.0 || known ? key : 0.0;
}

// A research level runs from 0 to its row's Max (any level from 0 for a row the table lacks).
double SoundResearchLevel(double level, Numbers research) {
  const RefUpgrade* row = RefUpgrade::cacheMap.Find(research[0]);
  return std::clamp(level, 0.0, row ? static_cast<double>(row->Max) : std::max(level, 0.0));
}

// Up to the product table's highest level (with no table loaded, any level from 1).
double SoundProductLevel(double level, Numbers) {
  double sound = std::max(level, 1.0);
  if (RefProduct::cacheMap.empty()) return sound;
  double highest = 1.0;
  for (const auto& entry : RefProduct::cacheMap)
    highest = std::max(highest, static_cast<double>(entry.row->Level));
  return std::min(sound, highest);
}

// A floor is reset at most once per place in its factory (its second number).
double SoundResetCount(double count, Numbers floor) {
  return std::clamp(count, 0.0, static_cast<double>(floor[1]));
}

// A reset floor stays open: level 0 (locked) is sound only for a floor never reset.
double SoundFloorLevel(double level, Numbers floor) {
  bool reset = LocalSave::GetInt(KeyOf(FloorKey(FloorInfo::FLOOR_PRESTIGE_LEVEL), floor), 0) > 0;
  return std::clamp(level, reset ? 1.0 : 0.0, static_cast<double>(FactoryInfo::MAX_FLOOR_LEVEL));
}

// True when the key fits the pattern; `numbers` then holds its '#' numbers.
bool Match(std::string_view pattern, std::string_view key, std::vector<int32_t>& numbers) {
  numbers.clear();
  size_t k = 0;
  for (char c : pattern) {
    if (c == '*') return k < key.size();
    if (c == '#') {
      size_t start = k;
      while (k < key.size() && key[k] >= '0' && key[k] <= '9') ++k;
      int32_t n = 0;
      if (!engine::TryParseInt32(key.substr(start, k - start), n)) return false;
      numbers.push_back(n);
    } else if (k < key.size() && key[k] == c) {
      ++k;
    } else {
      return false;
    }
  }
  return k == key.size();
}

// Nothing for a value of another kind or a text that is no number: the models
// read those as their defaults, and log what the save's rules ask them to.
std::optional<double> Read(const engine::PrefValue& stored, SavedKind kind) {
  if (kind == SavedKind::Int) {
    const int32_t* i = std::get_if<int32_t>(&stored);
    return i ? std::optional<double>(*i) : std::nullopt;
  }
  const std::string* text = std::get_if<std::string>(&stored);
  if (!text) return std::nullopt;
  double amount = 0.0;
  if (kind == SavedKind::Amount)
    return engine::TryParseDouble(*text, amount) ? std::optional(amount) : std::nullopt;
  int64_t stamp = 0;
  return engine::TryParseInt64(*text, stamp) ? std::optional(static_cast<double>(stamp)) : std::nullopt;
}

// The text the save holds for a value of that kind.
std::string SavedText(double value, SavedKind kind) {
  switch (kind) {
    case SavedKind::Int:
      return engine::ToText(engine::ToInt32Trunc(value));
    case SavedKind::Amount:
      return engine::FormatPattern(value, "0");
    case SavedKind::Stamp:
    case SavedKind::EndStamp:
      return engine::ToText(engine::ToInt64Trunc(value));
  }
  return {};
}

// An integer or a text: the kinds Read takes.
std::string StoredText(const engine::PrefValue& stored) {
  if (const int32_t* i = std::get_if<int32_t>(&stored)) return engine::ToText(*i);
  return std::get<std::string>(stored);
}

// Calls visit(row, key, stored, value, numbers) for every saved key a row covers,
// reading each value when its turn comes, so a row sees what earlier rows mended.
template <typename Visit>
void ForEachSaved(Visit visit) {
  engine::PrefStore& store = engine::PrefStore::Current();
  const std::vector<std::string> keys = store.Keys();
  std::vector<int32_t> numbers;
  for (const SavedKeyRow& row : SavedKeyTable::Rows())
    for (const std::string& key : keys) {
      if (!Match(row.pattern, key, numbers)) continue;
      const engine::PrefValue* stored = store.Find(key);
      if (!stored) continue;
      if (std::optional<double> value = Read(*stored, row.kind)) visit(row, key, *stored, *value, numbers);
    }
}

}  // namespace

// Rows run in this order: a floor's reset count is sound before its level is checked against it.
const std::vector<SavedKeyRow>& SavedKeyTable::Rows() {
  static const std::vector<SavedKeyRow> rows = {
      {FactoryMgr::CURRENT_FACTORY_ID_KEY, SavedKind::Int, SoundRowKey<RefMap>},
      {FactoryMgr::CUR_WORLD_ID_KEY, SavedKind::Int, SoundRowKey<RefWorld>},
      {CurrencyMgr::GOLD, SavedKind::Amount, SoundAmount},
      {CurrencyMgr::DIAMOND_KEY, SavedKind::Amount, SoundAmount},
      {CurrencyMgr::STAR_KEY, SavedKind::Amount, SoundAmount},
      {FactoryKey(FactoryInfo::FACTORY_COIN_KEY), SavedKind::Amount, SoundAmount},
      {FactoryKey(FactoryInfo::FACTORY_FLOOR_KEY), SavedKind::Int,
       [](double count, Numbers) {
         return std::clamp(count, 0.0, static_cast<double>(FactoryInfo::MAX_FLOOR_COUNT));
       }},
      {FactoryKey(FactoryInfo::PRODUCT_MAX_LEVEL), SavedKind::Int, SoundProductLevel},
      {FloorKey(FloorInfo::FLOOR_PRESTIGE_LEVEL), SavedKind::Int, SoundResetCount},
      {FloorKey(FloorInfo::FLOOR_LEVEL), SavedKind::Int, SoundFloorLevel},
      {FloorKey(FloorInfo::FLOOR_UNLOCK_TIME), SavedKind::Stamp, SoundStamp},
      {std::string(RoboticInfo::ROBOTIC_LEVEL) + "_#", SavedKind::Int,
       [](double level, Numbers) {
         return std::clamp(level, 1.0, static_cast<double>(RoboticInfo::MaxLevel));
       }},
      {std::string(BoostTimer::LAST_TIME_KEY) + "*", SavedKind::Stamp, SoundStamp},
      {OfflineMgr::OFFLINE_DATE_KEY, SavedKind::Stamp, SoundStamp},
      {OfflineMgr::OFFLINE_REWARD_KEY, SavedKind::Amount, SoundAmount},
      {std::string(BoostTimer::TOTAL_TIME_KEY) + "*", SavedKind::EndStamp, SoundStamp},
      {GradeMgr::GRADE, SavedKind::Int,
       [](double grade, Numbers) {
         // The next grade's experience, grade x 100 + 100, must stay an int.
         constexpr int32_t most =
             (std::numeric_limits<int32_t>::max() - GradeMgr::DefaultMaxExp) / GradeMgr::GradeMaxExp;
         return std::clamp(grade, 1.0, static_cast<double>(most));
       }},
      {std::string(EnumName(TaskType::BestScore)), SavedKind::Int, SoundCount},
      {FactoryMgr::SHOW_NEXT_WORLD, SavedKind::Int, SoundBool},
      {"#_UpgradeLv", SavedKind::Int, SoundResearchLevel},
      {std::string(BoostInfo::BOOST_BACKPACK_KEY) + "#", SavedKind::Int, SoundCount},
      {std::string(CEOInfo::CEO_LV_KEY) + "#", SavedKind::Int,
       [](double level, Numbers) { return std::clamp(level, 0.0, static_cast<double>(CEOInfo::MaxLv)); }},
      {CEOMgr::HIRE_CEO_COUNT_KEY, SavedKind::Int,
       [](double count, Numbers) {
         // Each hire takes a CEO not hired yet.
         const double most =
             RefCEO::cacheMap.empty() ? std::max(count, 0.0) : static_cast<double>(RefCEO::cacheMap.size());
         return std::clamp(count, 0.0, most);
       }},
      {TimeMgr::COUNT_MINUTE_KEY, SavedKind::Int, SoundCount},
      {std::string(LanguageMgr::CUR_LANGUAGE_KEY), SavedKind::Int,
       [](double language, Numbers) {
         return LanguageMgr::IsSupported(engine::ToInt32Trunc(language)) ? language : LanguageMgr::kEnglish;
       }},
      {GuideMgr::GUIDE_KEY, SavedKind::Int,
       [](double step, Numbers) { return std::clamp(step, 0.0, static_cast<double>(GuideMgr::SKIP_STEP)); }},
      {"AchievementCurValue_#", SavedKind::Int, SoundCount},
      {"AchievementState_#", SavedKind::Int,
       [](double state, Numbers) {
         return std::clamp(state, static_cast<double>(AchievementState::Doing),
                           static_cast<double>(AchievementState::Complete));
       }},
      {std::string(ShopMgr::USE_ITEM_ID), SavedKind::Int, SoundRowKeyOrNone<RefShop>},
      {std::string(ShopItemInfo::UNLOCK_KEY) + "#", SavedKind::Int, SoundBool},
      {"MissionReward_#", SavedKind::Int, SoundCount},
      {std::string(EnumName(MissionType::UnlockFactory)), SavedKind::Amount, SoundAmount},
      {std::string(EnumName(MissionType::ReachFloor)) + "_#", SavedKind::Amount, SoundAmount},
      {std::string(EnumName(MissionType::ReachFloorAny)), SavedKind::Amount, SoundAmount},
      {std::string(EnumName(MissionType::ReachFloorAny)) + "_#", SavedKind::Amount, SoundAmount},
  };
  return rows;
}

const SavedKeyRow* SavedKeyTable::RowOf(std::string_view key) {
  std::vector<int32_t> numbers;
  for (const SavedKeyRow& row : Rows())
    if (Match(row.pattern, key, numbers)) return &row;
  return nullptr;
}

void SavedKeyTable::Mend() {
  ForEachSaved([](const SavedKeyRow& row, const std::string& key, const engine::PrefValue& stored,
                  double value, Numbers numbers) {
    double sound = row.nearestSound(value, numbers);
    if (sound == value) return;
    const std::string was = StoredText(stored);
    const std::string now = SavedText(sound, row.kind);
    if (row.kind == SavedKind::Int)
      LocalSave::SetInt(key, engine::ToInt32Trunc(sound));
    else
      LocalSave::SetString(key, now);
    engine::Debug::LogWarning("LocalSave: \"" + key + "\" held " + was + ", which cannot be; set to " + now);
  });
}

int64_t SavedKeyTable::NewestStamp() {
  int64_t newest = 0;
  ForEachSaved([&newest](const SavedKeyRow& row, const std::string&, const engine::PrefValue&, double value,
                         Numbers numbers) {
    if (row.kind == SavedKind::Stamp)
      newest = std::max(newest, engine::ToInt64Trunc(row.nearestSound(value, numbers)));
  });
  return newest;
}

}  // namespace bw
