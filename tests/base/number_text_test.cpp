// Numbers as text: the same rules with the standard library's from_chars / to_chars and
// with the fallback of the WebAssembly build (these tests run in both).
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, ReadsWholeTextsOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"0", true, 0},      {"12", true, 12},       {"-1.5", true, -1.5}, {"0.25", true, 0.25},
      {"1e3", true, 1000}, {"-2E-2", true, -0.02}, {".5", true, 0.5},    {"", false, 0},
      {" 1", false, 0},    {"1 ", false, 0},       {"+1", false, 0},     {"0x10", false, 0},
      {"1.5.2", false, 0}, {"abc", false, 0},      {"-", false, 0},      {"1e999", false, 0},
      {"12px", false, 0},  {"--1", false, 0},
  };
  for (const auto& c : cases) {
    double v = -7;
    EXPECT_EQ(zr::parseDouble(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(NumberText, ReadsInfinityAndNanAsNumbers) {
  // from_chars takes them; callers that want finite numbers check.
  double v = 0;
  ASSERT_TRUE(zr::parseDouble("inf", v));
  EXPECT_TRUE(std::isinf(v));
  ASSERT_TRUE(zr::parseDouble("nan", v));
  EXPECT_TRUE(std::isnan(v));
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}};
  for (const auto& c : cases) EXPECT_EQ(zr::formatDouble(c.value), c.text);
  for (double d : {0.1 + 0.2, 1e-300, 123456.789, std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::denorm_min(), -0.0}) {
    double back = 1;
    ASSERT_TRUE(zr::parseDouble(zr::formatDouble(d), back)) << zr::formatDouble(d);
    EXPECT_EQ(back, d) << zr::formatDouble(d);
    EXPECT_EQ(std::signbit(back), std::signbit(d));
  }
}

}  // namespace
