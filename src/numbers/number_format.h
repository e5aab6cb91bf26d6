// The text of a printed number: a sign position, at most seven significant digits, a blank.
//
//   formatNumber(5)          // " 5 "
//   formatNumber(-0.5f)      // "-.5 "
//   formatNumber(2.0f / 3)   // " .6666667 "
//   formatNumber(12345678)   // " 1.234568E+7 "
#pragma once

#include <string>

namespace meruk {

std::string formatNumber(float value);

}  // namespace meruk
