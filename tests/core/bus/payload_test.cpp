/*
 * Checks the typed values that bus messages carry and the helpers that handlers read them with.
 * Arg holds one value, and As returns it only if the requested type fits, otherwise an empty
 * optional. PayloadArg reads one position and PayloadArgs a tuple from position 0 on; for a
 * missing or mismatched argument both log an error under the caller's name and return nothing.
 * Their tests therefore look at the result and at the shared debug log.
 */
#include "core/payload.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using engine::Debug;
using engine::LogLevel;
using engine::Vector3;

// Color and Shape give different names to the same values 0 to 2, so an argument made from one can
// be read as the other.
enum class Color : int32_t { Red, Green, Blue };
enum class Shape : int32_t { Box, Ball, Cone };
// Bit 40 is outside 32 bits, so a read that cut the value to an int would lose it.
enum class Wide : int64_t { Big = int64_t{1} << 40 };
enum class Tiny : uint8_t { One = 1 };
struct Widget {};
struct Gadget {};

// Tries each held value against every probe type, so what must not read is checked as well as what
// must. Numbers do not convert: an int reads neither as long nor as double. An int or long enum is
// interchangeable with its underlying type and with other enums over it.
TEST(ArgTest, UnboxesOnlyWhereABoxedValueWould) {
  Widget widget;
  const Widget* constWidget = &widget;
  Gadget gadget;

  struct Probe {
    const char* name;
    std::function<bool(const Arg&)> reads;
  };
  const Probe probes[] = {
      {"bool", [](const Arg& a) { return a.As<bool>().has_value(); }},
      {"int", [](const Arg& a) { return a.As<int32_t>().has_value(); }},
      {"long", [](const Arg& a) { return a.As<int64_t>().has_value(); }},
      {"float", [](const Arg& a) { return a.As<float>().has_value(); }},
      {"double", [](const Arg& a) { return a.As<double>().has_value(); }},
      {"string", [](const Arg& a) { return a.As<std::string>().has_value(); }},
      {"Vector3", [](const Arg& a) { return a.As<Vector3>().has_value(); }},
      {"Color", [](const Arg& a) { return a.As<Color>().has_value(); }},
      {"Shape", [](const Arg& a) { return a.As<Shape>().has_value(); }},
      {"Wide", [](const Arg& a) { return a.As<Wide>().has_value(); }},
      {"Tiny", [](const Arg& a) { return a.As<Tiny>().has_value(); }},
      {"Widget*", [](const Arg& a) { return a.As<Widget*>().has_value(); }},
      {"const Widget*", [](const Arg& a) { return a.As<const Widget*>().has_value(); }},
      {"Gadget*", [](const Arg& a) { return a.As<Gadget*>().has_value(); }},
  };
  struct Case {
    const char* name;
    Arg arg;
    // Names from the probe table. A type without a probe goes unchecked, so a new type needs a row
    // in both tables.
    std::set<std::string> readsAs;
  };
  // A pointer may gain const on reading but not lose it, and the byte enum does not read as an
  // int.
  const Case cases[] = {
      {"bool", Arg(true), {"bool"}},
      {"int", Arg(int32_t{7}), {"int", "Color", "Shape"}},
      {"long", Arg(int64_t{7}), {"long", "Wide"}},
      {"float", Arg(2.5f), {"float"}},
      {"double", Arg(2.5), {"double"}},
      {"text", Arg("Shop"), {"string"}},
      {"vector", Arg(Vector3(1, 2, 3)), {"Vector3"}},
      {"int enum", Arg(Color::Blue), {"int", "Color", "Shape"}},
      {"long enum", Arg(Wide::Big), {"long", "Wide"}},
      {"byte enum", Arg(Tiny::One), {"Tiny"}},
      {"pointer", Arg(&widget), {"Widget*", "const Widget*"}},
      {"const pointer", Arg(constWidget), {"const Widget*"}},
      {"other pointer", Arg(&gadget), {"Gadget*"}},
  };
  for (const Case& c : cases)
    for (const Probe& p : probes)
      EXPECT_EQ(p.reads(c.arg), c.readsAs.count(p.name) == 1) << c.name << " as " << p.name;
}

TEST(ArgTest, ReadKeepsTheValue) {
  Widget widget;
  EXPECT_EQ(Arg(true).As<bool>(), true);
  EXPECT_EQ(Arg(int32_t{-5}).As<int32_t>(), -5);
  EXPECT_EQ(Arg(int64_t{5'000'000'000}).As<int64_t>(), 5'000'000'000);
  EXPECT_EQ(Arg(0.1f).As<float>(), 0.1f);
  EXPECT_EQ(Arg(0.1).As<double>(), 0.1);
  EXPECT_EQ(Arg(std::string("Shop")).As<std::string>(), "Shop");
  EXPECT_EQ(Arg(Vector3(1, -2, 3)).As<Vector3>(), Vector3(1, -2, 3));
  EXPECT_EQ(Arg(Color::Blue).As<int32_t>(), 2);
  EXPECT_EQ(Arg(Color::Green).As<Shape>(), Shape::Ball);
  EXPECT_EQ(Arg(int32_t{2}).As<Color>(), Color::Blue);
  // No enumerator has the value -1: the read checks the type, not the range.
  EXPECT_EQ(Arg(int32_t{-1}).As<Color>(), static_cast<Color>(-1));
  EXPECT_EQ(Arg(Wide::Big).As<int64_t>(), int64_t{1} << 40);
  EXPECT_EQ(Arg(&widget).As<Widget*>(), &widget);
  // A null pointer is still a held value: the read gives an optional that contains null, not an
  // empty one.
  EXPECT_EQ(Arg(static_cast<Widget*>(nullptr)).As<Widget*>(), std::optional<Widget*>(nullptr));
}

TEST(ArgTest, TypeNameNamesTheHeldType) {
  Widget widget;
  const Widget* constWidget = &widget;
  EXPECT_EQ(Arg(int32_t{1}).TypeName(), "int");
  EXPECT_EQ(Arg(int64_t{1}).TypeName(), "long");
  EXPECT_EQ(Arg("x").TypeName(), "string");
  EXPECT_EQ(Arg(Vector3()).TypeName(), "Vector3");
  EXPECT_THAT(Arg(Color::Red).TypeName(), ::testing::EndsWith("Color"));
  EXPECT_THAT(Arg(&widget).TypeName(), ::testing::EndsWith("Widget*"));
  EXPECT_THAT(Arg(constWidget).TypeName(), ::testing::StartsWith("const "));
}

class PayloadArgTest : public ::testing::Test {
 protected:
  // The log is shared, so errors left by an earlier test would break the check that good reads log
  // nothing.
  void SetUp() override { Debug::ClearEntries(); }
};

TEST_F(PayloadArgTest, ReadsArgumentsByPosition) {
  const Arg args[] = {int32_t{3}, 2.5};
  EXPECT_EQ(PayloadArg<int32_t>(args, 0, "FactoryMgr.OnAddCoin"), 3);
  EXPECT_EQ(PayloadArg<double>(args, 1, "FactoryMgr.OnAddCoin"), 2.5);
  // The extra parentheses keep the macro from splitting its arguments at the comma between the
  // template types.
  EXPECT_EQ((PayloadArgs<int32_t, double>(args, "FactoryMgr.OnAddCoin")), std::make_tuple(3, 2.5));
  // Handlers ignore trailing arguments they do not read.
  EXPECT_EQ(PayloadArgs<int32_t>(args, "FactoryMgr.OnAddCoin"), std::make_tuple(3));
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(PayloadArgTest, BadArgumentLogsAnErrorAndReadsAsNothing) {
  const Arg args[] = {int32_t{3}, 2.5};
  struct Case {
    const char* name;
    Payload payload;
    std::function<bool(Payload)> read;
    const char* error;
  };
  // Positions count from 0, so index 2 is the first one past a payload of two. In the last case
  // the int at 0 reads well, yet the whole tuple comes back as nothing.
  const Case cases[] = {
      {"past the end", args,
       [](Payload p) { return PayloadArg<double>(p, 2, "FactoryMgr.OnAddCoin").has_value(); },
       "FactoryMgr.OnAddCoin: payload argument 2 missing, the payload has 2"},
      {"empty payload",
       {},
       [](Payload p) { return PayloadArg<bool>(p, 0, "BoostMgr.OnAutoCollectOpen").has_value(); },
       "BoostMgr.OnAutoCollectOpen: payload argument 0 missing, the payload has 0"},
      {"int for double", args,
       [](Payload p) { return PayloadArg<double>(p, 0, "FactoryMgr.OnAddCoin").has_value(); },
       "FactoryMgr.OnAddCoin: payload argument 0 is int, expected double"},
      {"double for long", args,
       [](Payload p) { return PayloadArg<int64_t>(p, 1, "OfflineMgr.OnGain").has_value(); },
       "OfflineMgr.OnGain: payload argument 1 is double, expected long"},
      {"tuple with one bad element", args,
       [](Payload p) { return PayloadArgs<int32_t, float>(p, "FxMgr.OnFlyText").has_value(); },
       "FxMgr.OnFlyText: payload argument 1 is double, expected float"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.read(c.payload)) << c.name;
    test::ExpectError(c.error);
  }
}

TEST_F(PayloadArgTest, TupleReadLogsEveryBadElement) {
  // Position 0 has the wrong type and position 1 does not exist. Both errors must be logged, so
  // the tuple read may not stop at its first failure.
  const Arg args[] = {2.5};
  EXPECT_FALSE((PayloadArgs<int32_t, int32_t>(args, "WorkerMgr.OnRemoveCar")));
  test::ExpectError("WorkerMgr.OnRemoveCar: payload argument 0 is double, expected int");
  test::ExpectError("WorkerMgr.OnRemoveCar: payload argument 1 missing");
}

}  // namespace
}  // namespace bw
