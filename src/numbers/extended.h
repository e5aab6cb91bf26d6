// Numbers in the 80-bit extended format, modelled portably: a sign, a 64-bit significand and an
// exponent wider than the format's own, so that no step of number reading leaves its range.
//
// multiply and divide round to the nearest value with a 64-bit significand, ties to even, and
// give a zero the sign of the exact result; toNearestFloat rounds to the nearest float, ties to
// even, denormals included. There are no infinities or NaN: the exponent simply grows, and the
// caller asks exceedsExtendedRange where the real format would have overflowed. Exponents must
// stay far inside the int32 range (number reading keeps them within ±40000). A zero divisor is
// outside the contract: dividing by it is undefined (on x86 the 128-bit division traps).
//
//   Extended ten = extendedFromInteger(10);
//   Extended tenth = divide(extendedFromInteger(1), ten);  // 0.1 to 64 bits
//   toNearestFloat(tenth);                                  // 0.1f
#pragma once

#include <cstdint>
#include <optional>

namespace meruk {

// value = significand × 2^(exponent − 63); the significand has bit 63 set, or is 0 for a zero.
struct Extended {
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
  bool negative = false;

  bool isZero() const { return significand == 0; }
  friend bool operator==(const Extended&, const Extended&) = default;
};

// The exponent of the largest finite value of the 80-bit format, just below 2^16384 (about
// 1.18973E+4932).
inline constexpr std::int32_t extendedMaxExponent = 16383;

Extended extendedFromInteger(std::uint64_t magnitude, bool negative = false);  // exact

Extended multiply(Extended left, Extended right);
Extended divide(Extended dividend, Extended divisor);  // divisor not zero

// True when the value lies beyond the largest finite value of the 80-bit format, where that
// format would have overflowed to infinity.
bool exceedsExtendedRange(Extended value);

// The nearest float; empty when that rounding gives infinity (beyond 3.4028235E+38).
std::optional<float> toNearestFloat(Extended value);

}  // namespace meruk
