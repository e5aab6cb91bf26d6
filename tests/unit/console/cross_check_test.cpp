// The extended arithmetic and the number reader checked against exact big-integer powers of ten
// and, where long double is the x87 extended format, against long double over many random
// operands and typed numbers.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/fields.h"
#include "float_bits.h"
#include "long_double_reference.h"
#include "numbers/extended.h"
#include "numbers/number_parse.h"

namespace meruk {
namespace {

using test::sameFloat;

std::string describe(Extended value) {
  char text[80];
  std::snprintf(text, sizeof text, "%c0x%016llx × 2^(%d − 63)", value.negative ? '-' : '+',
                static_cast<unsigned long long>(value.significand), value.exponent);
  return text;
}

// A non-negative integer in little-endian 32-bit limbs.
class BigInteger {
 public:
  explicit BigInteger(std::uint32_t value) : limbs_{value} {}

  void multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  int bitLength() const {
    const std::uint32_t top = limbs_.back();
    int length = static_cast<int>(limbs_.size() - 1) * 32;
    for (std::uint32_t rest = top; rest != 0; rest >>= 1) ++length;
    return length;
  }

  bool bit(int index) const {
    return ((limbs_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1) != 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

BigInteger exactPowerOfTen(int exponent) {
  BigInteger power(1);
  for (int i = 0; i < exponent; ++i) power.multiplyBy(10);
  return power;
}

// The nearest value with a 64-bit significand, ties to even.
Extended nearestExtended(const BigInteger& value) {
  const int length = value.bitLength();
  std::uint64_t significand = 0;
  for (int i = length - 1; i >= length - 64 && i >= 0; --i) {
    significand = (significand << 1) | (value.bit(i) ? 1 : 0);
  }
  if (length < 64) significand <<= 64 - length;
  std::int32_t exponent = length - 1;
  const int roundBit = length - 65;
  if (roundBit >= 0 && value.bit(roundBit)) {
    bool sticky = false;
    for (int i = roundBit - 1; i >= 0 && !sticky; --i) sticky = value.bit(i);
    if (sticky || (significand & 1) != 0) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
  }
  return {significand, exponent, false};
}

TEST(LargePowersOfTen, AreTheNearestExtendedValuesOfTheExactPowers) {
  for (std::size_t i = 0; i < largePowersOfTen.size(); ++i) {
    const int exponent = 8 << i;
    const Extended expected = nearestExtended(exactPowerOfTen(exponent));
    EXPECT_EQ(largePowersOfTen[i], expected)
        << "10^" << exponent << ": table " << describe(largePowersOfTen[i]) << ", exact rounding "
        << describe(expected);
  }
}

#if MERUK_X87_LONG_DOUBLE
#define SKIP_UNLESS_X87_LONG_DOUBLE()
#else
#define SKIP_UNLESS_X87_LONG_DOUBLE() \
  GTEST_SKIP() << "long double is not the x87 extended format here"
#endif

#if MERUK_X87_LONG_DOUBLE
using reference::fromLongDouble;
using reference::referenceReadNumberField;
using reference::toLongDouble;

// Random significands, a quarter of them with only a few leading bits so that exact and
// halfway results come up often.
Extended randomExtended(std::mt19937_64& random, int minExponent, int maxExponent) {
  std::uint64_t significand = random() | (std::uint64_t{1} << 63);
  if (random() % 4 == 0) significand &= ~std::uint64_t{0} << (random() % 64);
  std::uniform_int_distribution<int> exponent(minExponent, maxExponent);
  return {significand, exponent(random), (random() & 1) != 0};
}
#endif

TEST(ExtendedArithmetic, AgreesWithLongDoubleOnRandomOperands) {
  SKIP_UNLESS_X87_LONG_DOUBLE();
#if MERUK_X87_LONG_DOUBLE
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 200'000; ++i) {
    const Extended left = randomExtended(random, -8000, 8000);
    const Extended right = randomExtended(random, -8000, 8000);
    const long double leftValue = toLongDouble(left);
    const long double rightValue = toLongDouble(right);
    ASSERT_EQ(multiply(left, right), fromLongDouble(leftValue * rightValue))
        << describe(left) << " times " << describe(right);
    ASSERT_EQ(divide(left, right), fromLongDouble(leftValue / rightValue))
        << describe(left) << " divided by " << describe(right);
  }
#endif
}

TEST(ExtendedToFloat, AgreesWithLongDoubleAroundTheFloatRange) {
  SKIP_UNLESS_X87_LONG_DOUBLE();
#if MERUK_X87_LONG_DOUBLE
  std::mt19937_64 random(7);
  for (int i = 0; i < 300'000; ++i) {
    Extended value = randomExtended(random, -155, 130);
    if (i % 2 == 0) {
      // close to halfway between two floats: a random offset around the rounding bit
      const std::uint64_t halfway = std::uint64_t{1} << (39 + random() % 24);
      value.significand = (value.significand & ~(2 * halfway - 1)) | halfway;
      value.significand += random() % 5 - 2;
      value.significand |= std::uint64_t{1} << 63;
    }
    const float expected = static_cast<float>(toLongDouble(value));
    const std::optional<float> expectedOrEmpty =
        std::isinf(expected) ? std::nullopt : std::optional<float>(expected);
    ASSERT_TRUE(sameFloat(toNearestFloat(value), expectedOrEmpty)) << describe(value);
  }
#endif
}

TEST(PowerOfTen, AgreesWithLongDoubleForEveryExponent) {
  SKIP_UNLESS_X87_LONG_DOUBLE();
#if MERUK_X87_LONG_DOUBLE
  for (int exponent = 0; exponent <= 4950; ++exponent) {
    const long double expected = reference::detail::decimalPower(exponent);
    const std::optional<Extended> power = powerOfTen(exponent);
    if (std::isinf(expected)) {
      EXPECT_FALSE(power) << "10^" << exponent << " should overflow";
    } else {
      ASSERT_TRUE(power) << "10^" << exponent;
      EXPECT_EQ(*power, fromLongDouble(expected)) << "10^" << exponent;
    }
  }
#endif
}

#if MERUK_X87_LONG_DOUBLE
std::string randomDigits(std::mt19937_64& random, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// A decimal number as a user might type it: sign, leading zeros, up to 24 digits with a point
// anywhere, an exponent of any size in any of its letters, and something after it.
std::string randomDecimalText(std::mt19937_64& random) {
  static constexpr const char* signs[] = {"", "", "+", "-"};
  static constexpr char letters[] = {'E', 'e', 'D', 'd'};
  static constexpr const char* endings[] = {"", "", " ", ",7", "x", ".5", "E", "&"};
  std::string text = signs[random() % 4];
  std::string mantissa = std::string(random() % 3 == 0 ? random() % 25 : 0, '0') +
                         randomDigits(random, static_cast<int>(random() % 25));
  if (random() % 2 == 0) mantissa.insert(random() % (mantissa.size() + 1), ".");
  text += mantissa;
  if (random() % 4 != 0) {
    text += letters[random() % 4];
    text += signs[random() % 4];
    const int exponentDigits = static_cast<int>(random() % 6);
    if (random() % 3 == 0) {
      text += randomDigits(random, exponentDigits);
    } else {
      text += std::to_string(random() % (random() % 2 == 0 ? 60 : 5100));
    }
  }
  return text + endings[random() % 8];
}

std::string randomAmpersandText(std::mt19937_64& random) {
  static constexpr const char* bases[] = {"&", "&H", "&h", "&O", "&Q", "&B", "&b", "&x"};
  static constexpr char digits[] = "0123456789ABCDEFGHZabcdefz";
  std::string text = bases[random() % 8];
  for (auto count = random() % 8; count > 0; --count) text += digits[random() % 26];
  return text;
}

// A number typed with 15 to 20 significant digits near the halfway point between two floats,
// where rounding twice and rounding once can part.
std::string nearHalfwayText(std::mt19937_64& random) {
  float lower;
  do {
    lower = std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7FFF'FFFFu);
  } while (!std::isfinite(lower) || lower == std::numeric_limits<float>::max());
  const float upper = std::nextafter(lower, INFINITY);
  const long double halfway = (static_cast<long double>(lower) + upper) / 2;
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(14 + random() % 6), halfway);
  return text;
}

void expectSameRead(const std::string& text) {
  InputLine line{text, 0};
  const std::optional<float> value = readNumberField(line);
  const reference::ReferenceRead expected = referenceReadNumberField(text, 0);
  ASSERT_TRUE(sameFloat(value, expected.value)) << '"' << text << '"';
  ASSERT_EQ(line.readPosition, expected.endPosition) << '"' << text << '"';
}
#endif

TEST(ReadNumberField, AgreesWithLongDoubleOnRandomTypedNumbers) {
  SKIP_UNLESS_X87_LONG_DOUBLE();
#if MERUK_X87_LONG_DOUBLE
  std::mt19937_64 random(1600);
  for (int i = 0; i < 100'000; ++i) {
    ASSERT_NO_FATAL_FAILURE(expectSameRead(randomDecimalText(random)));
    ASSERT_NO_FATAL_FAILURE(expectSameRead(nearHalfwayText(random)));
    if (i % 8 == 0) {
      ASSERT_NO_FATAL_FAILURE(expectSameRead(randomAmpersandText(random)));
    }
  }
#endif
}

}  // namespace
}  // namespace meruk
