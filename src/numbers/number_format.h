// The text of a printed number: a sign position, at most seven significant digits, a blank.
//
// - Sign position: "-" for a negative value, a blank otherwise; zero of either sign is " 0 ".
// - Rounding: the exact value of the float is rounded to 18 significant digits (ties to even),
//   then to seven, where an eighth digit of 5 or more rounds up; trailing zeros are dropped.
// - Layout: plain while the whole part has at most seven digits and no digit lies below the
//   seventh decimal place, with no 0 before the point; otherwise one digit, the point and the
//   rest, "E", the exponent's sign and its digits.
// - Infinities are " Inf " and "-Inf "; every NaN, whatever its sign bit, is " NaN ".
//
//   formatNumber(5)          // " 5 "
//   formatNumber(-0.0f)      // " 0 "
//   formatNumber(-0.5f)      // "-.5 "
//   formatNumber(2.0f / 3)   // " .6666667 "
//   formatNumber(8388607.5f) // " 8388608 "
//   formatNumber(12345678)   // " 1.234568E+7 "
//   formatNumber(1.5E-7f)    // " 1.5E-7 "
#pragma once

#include <string>

namespace meruk {

std::string formatNumber(float value);

}  // namespace meruk
