// Bit-exact comparison of floats for the tests, with hex-float output on failure.
//
//   EXPECT_TRUE(sameFloat(readNumberField(line), -0.0f));  // tells -0 from +0
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace meruk::testing_support {

inline std::string describeFloat(std::optional<float> value) {
  if (!value) return "empty (beyond the float range)";
  char text[64];
  std::snprintf(text, sizeof text, "%a (bits 0x%08x)", static_cast<double>(*value),
                static_cast<unsigned>(std::bit_cast<std::uint32_t>(*value)));
  return text;
}

inline ::testing::AssertionResult sameFloat(std::optional<float> actual,
                                            std::optional<float> expected) {
  const bool same =
      actual.has_value() == expected.has_value() &&
      (!actual || std::bit_cast<std::uint32_t>(*actual) == std::bit_cast<std::uint32_t>(*expected));
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << describeFloat(actual) << ", expected " << describeFloat(expected);
}

}  // namespace meruk::testing_support
