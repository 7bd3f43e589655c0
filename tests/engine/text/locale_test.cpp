// The texts must not follow the user's locale: a German one writes and reads "1,5".
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"

using namespace bw::engine;

namespace {

// Puts both the C and the C++ global locale into German around each test, and skips the test where
// that locale is missing.
class GermanLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // std::locale throws for a missing locale; setlocale above has already shown it exists.
    previous_ = std::locale::global(std::locale("de_DE.UTF-8"));
    changed_ = true;
  }
  void TearDown() override {
    // TearDown also runs after a skip in SetUp, when previous_ was never filled from the global
    // locale.
    if (!changed_) return;
    std::locale::global(previous_);
    std::setlocale(LC_ALL, "C");
  }

 private:
  std::locale previous_;
  bool changed_ = false;
};

}  // namespace

TEST_F(GermanLocaleTest, FormattingGivesTheInvariantTexts) {
  // Shows that the decimal comma is really in force; under the C locale the checks below would
  // pass and prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(ToText(1.5), "1.5");
  EXPECT_EQ(ToText(0.3f * 100.0f), "30.000002");
  EXPECT_EQ(ToText(1e21), "1E+21");
  EXPECT_EQ(ToText(int64_t{1234567}), "1234567");
  EXPECT_EQ(FormatPattern(1234567.891, "#0.00"), "1234567.89");
  EXPECT_EQ(FormatPattern(1.005, "#0.00"), "1.01");
  EXPECT_EQ(FormatPattern(2.5, "0"), "3");
  EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
  EXPECT_EQ(FormatGeneral7(1.5f), "1.5");
  EXPECT_EQ(FormatGeneral7(12345678.0), "1.234568E+07");
  EXPECT_EQ(Format("{0}/s", 0.26), "0.26/s");
}

TEST_F(GermanLocaleTest, ParsingReadsThePointAndRejectsTheComma) {
  double d = 0;
  EXPECT_TRUE(TryParseDouble("1.5", d));
  EXPECT_EQ(d, 1.5);
  EXPECT_FALSE(TryParseDouble("1,5", d));
  // A refused text still writes 0, replacing the 1.5 left by the first call.
  EXPECT_EQ(d, 0);
  float f = 0;
  EXPECT_TRUE(TryParseFloat("12.5", f));
  EXPECT_EQ(f, 12.5f);
  int32_t i = 0;
  // The point groups thousands in German, yet 1.000 is refused, not read as 1000.
  EXPECT_FALSE(TryParseInt32("1.000", i));
  EXPECT_TRUE(TryParseInt32(" -7 ", i));
  EXPECT_EQ(i, -7);
}
