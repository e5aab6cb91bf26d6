#include "numbers/extended.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace meruk {
namespace {

__extension__ typedef unsigned __int128 UInt128;

// multiply and divide work on the full 128-bit product of two 64-bit significands.
static_assert(sizeof(UInt128) == 16 && (UInt128{1} << 127) != 0, "a 128-bit unsigned type");

// toNearestFloat assembles the float's bits itself: IEEE-754 binary32 with the sign in bit 31, an
// 8-bit exponent biased by 127 in bits 23 to 30 and 23 fraction bits below, denormals down to
// 2^-149.
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE-754 binary32");
static_assert(sizeof(float) == sizeof(std::uint32_t));
static_assert(std::numeric_limits<float>::digits == 24);
static_assert(std::numeric_limits<float>::max_exponent == 128 &&
              std::numeric_limits<float>::min_exponent == -125);
static_assert(std::numeric_limits<float>::denorm_min() == 0x1p-149f);
static_assert(std::bit_cast<std::uint32_t>(1.0f) == 0x3F80'0000u &&
              std::bit_cast<std::uint32_t>(-0.0f) == 0x8000'0000u &&
              std::bit_cast<std::uint32_t>(0x1p-149f) == 1u);

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

// Adds one unit in the last place when the dropped fraction is above half, or exactly half with an
// odd significand (ties to even); a carry out of bit 63 moves the exponent.
Extended roundedToNearest(std::uint64_t significand, std::int32_t exponent, bool negative,
                          bool aboveHalf, bool exactlyHalf) {
  if (aboveHalf || (exactlyHalf && (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = topBit;
      ++exponent;
    }
  }
  return {significand, exponent, negative};
}

}  // namespace

Extended extendedFromInteger(std::uint64_t magnitude, bool negative) {
  if (magnitude == 0) return {0, 0, negative};
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, 63 - shift, negative};
}

Extended multiply(Extended left, Extended right) {
  const bool negative = left.negative != right.negative;
  if (left.isZero() || right.isZero()) return {0, 0, negative};
  // Both significands lie in [2^63, 2^64), so the product lies in [2^126, 2^128).
  UInt128 product = static_cast<UInt128>(left.significand) * right.significand;
  std::int32_t exponent = left.exponent + right.exponent;
  if ((product >> 127) != 0) {
    ++exponent;
  } else {
    product <<= 1;
  }
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  return roundedToNearest(high, exponent, negative, low > topBit, low == topBit);
}

Extended divide(Extended dividend, Extended divisor) {
  const bool negative = dividend.negative != divisor.negative;
  if (dividend.isZero()) return {0, 0, negative};
  // Scale the dividend so that the quotient has exactly 64 bits, then round by the remainder.
  std::int32_t exponent = dividend.exponent - divisor.exponent;
  UInt128 scaled = static_cast<UInt128>(dividend.significand) << 63;
  if (dividend.significand < divisor.significand) {
    scaled <<= 1;
    --exponent;
  }
  const auto quotient = static_cast<std::uint64_t>(scaled / divisor.significand);
  // The remainder from the quotient, which spares a second 128-bit division.
  const auto remainder =
      static_cast<std::uint64_t>(scaled - static_cast<UInt128>(quotient) * divisor.significand);
  // A quotient exactly halfway cannot occur: its odd 65-bit numerator would have to divide the
  // 64-bit dividend significand.
  const bool aboveHalf = remainder > divisor.significand - remainder;
  return roundedToNearest(quotient, exponent, negative, aboveHalf, false);
}

bool exceedsExtendedRange(Extended value) {
  return !value.isZero() && value.exponent > extendedMaxExponent;
}

// Values below the normal range of the 80-bit format (below 2^-16382) are kept here with their
// full 64-bit significand instead of as denormals. That never shows: number reading makes such a
// value only as its last step, and every value below 2^-150 becomes a zero float either way.
std::optional<float> toNearestFloat(Extended value) {
  constexpr std::int32_t floatMinQuantumExponent = -149;  // the step of the denormals
  constexpr std::int32_t floatBias = 127;
  constexpr std::uint32_t floatHiddenBit = std::uint32_t{1} << 23;
  const std::uint32_t sign = value.negative ? 0x8000'0000u : 0u;
  if (value.isZero()) return std::bit_cast<float>(sign);

  // The float's step at this magnitude, and how many significand bits fall below it.
  std::int32_t quantumExponent = value.exponent - 23;
  if (quantumExponent < floatMinQuantumExponent) quantumExponent = floatMinQuantumExponent;
  const std::int32_t droppedBits = quantumExponent - (value.exponent - 63);
  if (droppedBits > 64) return std::bit_cast<float>(sign);  // below half the least denormal

  std::uint64_t kept = 0;
  bool aboveHalf = false;
  bool exactlyHalf = false;
  if (droppedBits == 64) {
    aboveHalf = value.significand > topBit;
    exactlyHalf = value.significand == topBit;
  } else {
    kept = value.significand >> droppedBits;
    const std::uint64_t half = std::uint64_t{1} << (droppedBits - 1);
    const std::uint64_t dropped = value.significand & ((half << 1) - 1);
    aboveHalf = dropped > half;
    exactlyHalf = dropped == half;
  }
  if (aboveHalf || (exactlyHalf && (kept & 1) != 0)) ++kept;
  if (kept == (std::uint64_t{floatHiddenBit} << 1)) {
    kept >>= 1;
    ++quantumExponent;
  }

  auto significand = static_cast<std::uint32_t>(kept);
  if (significand < floatHiddenBit) return std::bit_cast<float>(sign | significand);  // denormal
  const std::int32_t biasedExponent = quantumExponent + 23 + floatBias;
  if (biasedExponent >= 255) return std::nullopt;
  const auto exponentBits = static_cast<std::uint32_t>(biasedExponent) << 23;
  return std::bit_cast<float>(sign | exponentBits | (significand - floatHiddenBit));
}

}  // namespace meruk
