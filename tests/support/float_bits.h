// The tests' one float comparison: bit for bit, so that it tells -0 from 0 and one NaN from
// another, with the value in decimal, as a hex float and as raw bits on failure. An empty
// optional stands for a number beyond the float range and equals only another empty one.
//
//   EXPECT_PRED_FORMAT2(sameFloat, jan.cycleDay, 42.0f);   // names both expressions
//   EXPECT_TRUE(sameFloat(readNumberField(line), -0.0f));  // empty, or a float to the bit
//   describeFloat(-0.0f)                                   // "-0 = -0x0p+0 (bits 0x80000000)"
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace meruk::test {

// The bits shown and compared are those of an IEEE-754 binary32 float.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == sizeof(std::uint32_t));

inline std::string describeFloat(std::optional<float> value) {
  if (!value) return "empty (beyond the float range)";
  char text[96];
  std::snprintf(text, sizeof text, "%.9g = %a (bits 0x%08x)", static_cast<double>(*value),
                static_cast<double>(*value),
                static_cast<unsigned>(std::bit_cast<std::uint32_t>(*value)));
  return text;
}

inline bool sameBits(std::optional<float> left, std::optional<float> right) {
  if (left.has_value() != right.has_value()) return false;
  return !left || std::bit_cast<std::uint32_t>(*left) == std::bit_cast<std::uint32_t>(*right);
}

inline ::testing::AssertionResult sameFloat(std::optional<float> actual,
                                            std::optional<float> expected) {
  if (sameBits(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << describeFloat(actual) << ", expected " << describeFloat(expected);
}

// The predicate-formatter form, for EXPECT_PRED_FORMAT2 and ASSERT_PRED_FORMAT2.
inline ::testing::AssertionResult sameFloat(const char* actualText, const char* expectedText,
                                            std::optional<float> actual,
                                            std::optional<float> expected) {
  if (sameBits(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actualText << " is " << describeFloat(actual) << ", expected " << expectedText << " = "
         << describeFloat(expected);
}

}  // namespace meruk::test
