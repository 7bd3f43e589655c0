/*
 * Checks LocalSave, the static layer through which values are saved in the installed PrefStore.
 * SpyStore keeps values in memory and records the calls passed through to it, so a test can write
 * through one side and read through the other. A read falls back to the caller's default when the
 * key is missing or holds another kind of value. Lists and dictionaries are stored as JSON text,
 * and a list that cannot be read comes back empty.
 */
#include "core/local_save.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "refdata/task_type.h"
#include "support/engine_test.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;
using engine::LogLevel;
using engine::PrefStore;
using engine::PrefValue;

namespace {

// Counts the calls LocalSave must pass through to the store.
class SpyStore : public engine::MemoryPrefStore {
 public:
  bool Flush() override {
    ++flushes;
    return true;
  }
  // Calls writeBack at once, whatever time was passed, so one Tick gives exactly one call to
  // count.
  void Tick(double unscaledSeconds, WriteBack writeBack) override {
    ticked += unscaledSeconds;
    if (writeBack) writeBack();
  }
  // Hands out the notice once and leaves None behind. It starts as Restored so that the first call
  // has something to return.
  Notice TakeNotice() override { return std::exchange(notice, Notice::None); }

  int flushes = 0;
  double ticked = 0.0;
  Notice notice = Notice::Restored;
};

class LocalSaveTest : public test::EngineTest {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearEntries();
    auto spy = std::make_unique<SpyStore>();
    // The store is owned by PrefStore after Install; this pointer only lets the tests look inside
    // it.
    store = spy.get();
    PrefStore::Install(std::move(spy));
  }
  SpyStore* store = nullptr;
};

TEST_F(LocalSaveTest, FreshInstallReadsCallSiteDefaultsAndWritesNothingBack) {
  EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 1), 1);
  EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY", 100), 100);
  EXPECT_EQ(LocalSave::GetInt("ROBOTIC_LEVEL_1", 1), 1);
  EXPECT_EQ(LocalSave::GetInt("ROBOTIC_LEVEL_7", 1), 1);
  for (const char* money : {"Gold", "Diamond", "Star", "Factory_FACTORY_COIN_KEY1"})
    EXPECT_EQ(LocalSave::GetString(money, "0"), "0") << money;
  EXPECT_FALSE(LocalSave::GetBool("SHOW_NEXT_WORLD", false));
  EXPECT_TRUE(LocalSave::GetBool("OpenMusic", true));
  EXPECT_EQ(LocalSave::GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_FALSE(LocalSave::HasKey("Gold"));
  // Reading with a default must not save that default, so the store is still empty after all the
  // reads above.
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(LocalSaveTest, BoolIsTrueOnlyForExactlyOne) {
  struct Case {
    const char* name;
    PrefValue stored;
    bool defaultValue;
    bool read;
  };
  // An integer decides the result itself: 1 is true, while 0, 2 and -1 are false even with a
  // default of true. Text and floats are another kind and give the default, so the text "0" reads
  // as true here.
  const Case cases[] = {
      {"one", int32_t{1}, false, true},
      {"zero", int32_t{0}, true, false},
      {"two", int32_t{2}, true, false},
      {"minus one", int32_t{-1}, true, false},
      {"text one", std::string("1"), false, false},
      {"text with default", std::string("0"), true, true},
      {"float one", 1.0f, false, false},
  };
  for (const Case& c : cases) {
    store->Set("Flag", c.stored);
    EXPECT_EQ(LocalSave::GetBool("Flag", c.defaultValue), c.read) << c.name;
  }
  LocalSave::SetBool("Flag", true);
  // A bool is stored as the integer 1 or 0, which is the form GetBool accepts.
  EXPECT_EQ(*store->Find("Flag"), PrefValue(int32_t{1}));
  LocalSave::SetBool("Flag", false);
  EXPECT_EQ(*store->Find("Flag"), PrefValue(int32_t{0}));
}

TEST_F(LocalSaveTest, EnumValuesAreKeyedByTheirNames) {
  LocalSave::SetInt(TaskType::BestScore, 5);
  EXPECT_EQ(store->GetInt("BestScore", -1), 5);
  // The name is the key, so no entry under a number may appear beside it.
  EXPECT_FALSE(store->HasKey("3"));
  store->SetInt("GradeNum", 7);
  EXPECT_EQ(LocalSave::GetInt(TaskType::GradeNum, 0), 7);
  EXPECT_EQ(LocalSave::GetInt(TaskType::ReliveTimes, 3), 3);
  // A number outside the enumeration has no name, so its digits are its text form.
  LocalSave::SetInt(static_cast<TaskType>(42), 1);
  EXPECT_EQ(store->GetInt("42", 0), 1);
  // A value without a name must not end up under an empty key, where different values would
  // overwrite each other.
  EXPECT_FALSE(store->HasKey(""));
}

TEST_F(LocalSaveTest, KeyOfAnotherKindReadsTheDefault) {
  LocalSave::SetString("Text", "12");
  LocalSave::SetInt("Int", 12);
  LocalSave::SetFloat("Float", 1.5f);
  // Kinds are never converted, not even where it looks harmless: the text "12" is no integer, and
  // the integer 12 is no float. HasKey ignores the kind and only asks whether the key exists.
  EXPECT_EQ(LocalSave::GetInt("Text", -1), -1);
  EXPECT_EQ(LocalSave::GetFloat("Text", -1.0f), -1.0f);
  EXPECT_EQ(LocalSave::GetString("Int", "d"), "d");
  EXPECT_EQ(LocalSave::GetFloat("Int", -1.0f), -1.0f);
  EXPECT_EQ(LocalSave::GetInt("Float", -1), -1);
  EXPECT_EQ(LocalSave::GetString("Float", "d"), "d");
  EXPECT_TRUE(LocalSave::HasKey("Float"));
  // Keys are case-sensitive.
  EXPECT_EQ(LocalSave::GetInt("int", -1), -1);
}

TEST_F(LocalSaveTest, ListsRoundTripAsTargetObjects) {
  LocalSave::SetList<int32_t>("Ints", {1, -2, 3});
  // The list is wrapped in an object under "target". Saved data has this shape, so changing it
  // would make existing lists unreadable.
  EXPECT_EQ(store->GetString("Ints"), R"({"target":[1,-2,3]})");
  EXPECT_EQ(LocalSave::GetList<int32_t>("Ints"), (std::vector<int32_t>{1, -2, 3}));

  LocalSave::SetList<std::string>("Names", {"a", "", "\"quoted\""});
  EXPECT_EQ(LocalSave::GetList<std::string>("Names"), (std::vector<std::string>{"a", "", "\"quoted\""}));
  // The comparison is exact, so the written text must carry enough digits to give back the same
  // double.
  LocalSave::SetList<double>("Amounts", {0.1, 1e300, -2.5});
  EXPECT_EQ(LocalSave::GetList<double>("Amounts"), (std::vector<double>{0.1, 1e300, -2.5}));
  // JSON has no number for NaN, yet it must survive the round trip. NaN is not equal to itself, so
  // it is checked with isnan and not by comparing vectors.
  LocalSave::SetList<float>("Floats", {0.1f, std::numeric_limits<float>::quiet_NaN()});
  std::vector<float> floats = LocalSave::GetList<float>("Floats");
  ASSERT_EQ(floats.size(), 2u);
  EXPECT_EQ(floats[0], 0.1f);
  EXPECT_TRUE(std::isnan(floats[1]));
  LocalSave::SetList<bool>("Flags", {true, false});
  EXPECT_EQ(LocalSave::GetList<bool>("Flags"), (std::vector<bool>{true, false}));
  // An empty list is written as an empty array and reads back empty without an error.
  LocalSave::SetList<int64_t>("Stamps", {});
  EXPECT_EQ(store->GetString("Stamps"), R"({"target":[]})");
  EXPECT_TRUE(LocalSave::GetList<int64_t>("Stamps").empty());
  EXPECT_FALSE(Debug::Contains(LogLevel::Error, "GetList"));
}

TEST_F(LocalSaveTest, UnreadableListsReadEmpty) {
  struct Case {
    const char* name;
    PrefValue stored;
    bool logged;
  };
  // Empty text, an object without "target" and a value of another kind count as no list and stay
  // silent. Text that is damaged or has wrong contents is logged. One bad element rejects the
  // whole list: [1,"x"] gives nothing, not {1}. 4294967296 is 2 to the power 32, too large for
  // int32_t.
  const Case cases[] = {
      {"empty text", std::string(), false},
      {"no target", std::string("{}"), false},
      {"another kind", int32_t{3}, false},
      {"not JSON", std::string("[1,2"), true},
      {"not an object", std::string("[1,2]"), true},
      {"target not a list", std::string(R"({"target":5})"), true},
      {"wrong element", std::string(R"({"target":[1,"x"]})"), true},
      {"fraction", std::string(R"({"target":[1.5]})"), true},
      {"out of range", std::string(R"({"target":[4294967296]})"), true},
      // Deep enough that writing the element into the error line overflowed the stack.
      {"nested 200000 deep",
       std::string(R"({"target":[)") + std::string(200000, '[') + std::string(200000, ']') + "]}", true},
  };
  for (const Case& c : cases) {
    // Without this, an error logged for an earlier case would satisfy the check for a later one.
    Debug::ClearEntries();
    store->Set("List", c.stored);
    EXPECT_TRUE(LocalSave::GetList<int32_t>("List").empty()) << c.name;
    EXPECT_EQ(Debug::Contains(LogLevel::Error, "LocalSave.GetList"), c.logged) << c.name;
    if (c.logged) test::ExpectError("LocalSave.GetList: the list under \"List\" is unreadable");
  }
  EXPECT_TRUE(LocalSave::GetList<int32_t>("Missing").empty());
}

TEST_F(LocalSaveTest, DictionaryWrapperKeepsPairsInOrder) {
  // std::map sorts its keys, so "a" is written first although "b" was given first. Keys and values
  // are two arrays matched by position.
  Serialization<std::string, int32_t> out(std::map<std::string, int32_t>{{"b", 2}, {"a", 1}});
  EXPECT_EQ(ToJson(out), R"({"keys":["a","b"],"values":[1,2]})");

  Serialization<std::string, int32_t> in;
  std::string error;
  // Extra keys without values are dropped; a repeated key keeps its first value.
  ASSERT_TRUE(FromJson(R"({"keys":["x","y","x","z"],"values":[1,2,3]})", in, error)) << error;
  // The third pair, x with 3, loses to x with 1, and z has no fourth value to go with it.
  EXPECT_EQ(in.ToDictionary(), (std::map<std::string, int32_t>{{"x", 1}, {"y", 2}}));

  Serialization<int32_t, double> numbers;
  // The text "a" is no double, so reading fails, gives a reason in error and leaves no pair
  // behind, not even a key.
  EXPECT_FALSE(FromJson(R"({"keys":[1],"values":["a"]})", numbers, error));
  EXPECT_TRUE(numbers.ToDictionary().empty());
  EXPECT_FALSE(error.empty());
}

TEST_F(LocalSaveTest, StoreOperationsPassThrough) {
  LocalSave::SetInt("a", 1);
  LocalSave::SetString("b", "x");
  LocalSave::SaveAll();
  EXPECT_EQ(store->flushes, 1);
  // Being static, the counter can be raised by a lambda that captures nothing.
  static int writeBacks = 0;
  LocalSave::Tick(0.25, [] { ++writeBacks; });
  EXPECT_EQ(store->ticked, 0.25);
  EXPECT_EQ(writeBacks, 1);
  EXPECT_EQ(LocalSave::TakeNotice(), PrefStore::Notice::Restored);
  // The first call has used up the notice, so the player would not be told twice.
  EXPECT_EQ(LocalSave::TakeNotice(), PrefStore::Notice::None);
  LocalSave::DeleteAll();
  EXPECT_FALSE(LocalSave::HasKey("a"));
  EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
