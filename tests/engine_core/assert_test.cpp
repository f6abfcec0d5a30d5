#include "engine/base/assert.h"

#include <gtest/gtest.h>

namespace {

TEST(AssertDeathTest, FailureNamesTheConditionTheReasonAndThePlace) {
  EXPECT_DEATH_IF_SUPPORTED(zr::assertFailed("n < 5", "a slot past the table", "table.cpp", 12),
                            "assertion failed: n < 5 \\(a slot past the table\\) at table.cpp:12");
}

TEST(AssertDeathTest, ActiveBuildsStopOnAFalseConditionAndPassATrueOne) {
  int evaluated = 0;
  auto check = [&](bool value) {
    ++evaluated;
    return value;
  };
  ZR_ASSERT(check(true), "true holds");
#if ZR_ASSERTS_ACTIVE
  EXPECT_EQ(evaluated, 1);
  EXPECT_DEATH_IF_SUPPORTED(ZR_ASSERT(check(false), "the row is out of order"),
                            "the row is out of order");
#else
  // Release builds do not evaluate the condition at all.
  EXPECT_EQ(evaluated, 0);
  ZR_ASSERT(check(false), "never evaluated");
  EXPECT_EQ(evaluated, 0);
#endif
}

}  // namespace
