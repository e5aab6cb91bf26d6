// One full conversion (1 January's civil date, the Julian date, the Gregorian date) per
// iteration, next to the literal leap-year counting loop it replaces, for the same years.
#include <benchmark/benchmark.h>

#include "convert/calendar.h"
#include "literal_leap_count.h"

namespace {

meruk::YearEntry bcEntry(float bcYear) {
  return meruk::yearEntryFrom(bcYear, 0);
}
meruk::YearEntry adEntry(float adYear) {
  return meruk::yearEntryFrom(0, adYear);
}

void BM_FullConversion(benchmark::State& state, meruk::YearEntry year) {
  meruk::EgyptianDate entered = {1, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(year);
    benchmark::DoNotOptimize(entered);
    const meruk::JanFirst jan = meruk::findJanFirst(year);
    const meruk::JulianResult julian = meruk::findJulianDate(entered, jan);
    const meruk::GregorianResult gregorian = meruk::findGregorianDate(year, julian);
    benchmark::DoNotOptimize(gregorian);
  }
}

// Only the count and its reduction, for the years before the entered one.
void BM_LiteralLeapLoop(benchmark::State& state, meruk::YearEntry year) {
  float yearsBefore = meruk::findJanFirst(year).yearIndex - 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(yearsBefore);
    float cycleDay = meruk::literal::literalCycleDay(yearsBefore);
    benchmark::DoNotOptimize(cycleDay);
  }
}

BENCHMARK_CAPTURE(BM_FullConversion, 4299_BC, bcEntry(4299));
BENCHMARK_CAPTURE(BM_LiteralLeapLoop, 4299_BC, bcEntry(4299));
BENCHMARK_CAPTURE(BM_FullConversion, 1_AD, adEntry(1));
BENCHMARK_CAPTURE(BM_LiteralLeapLoop, 1_AD, adEntry(1));
BENCHMARK_CAPTURE(BM_FullConversion, 2199_AD, adEntry(2199));
BENCHMARK_CAPTURE(BM_LiteralLeapLoop, 2199_AD, adEntry(2199));

}  // namespace
