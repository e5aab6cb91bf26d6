// readNumberField per call beside the C library's strtof on the same typed texts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "console/fields.h"

namespace {

void readNumberFieldBenchmark(benchmark::State& state, const char* text) {
  meruk::InputLine line{text, 0};
  for (auto _ : state) {
    line.readPosition = 0;
    std::optional<float> value = meruk::readNumberField(line);
    benchmark::DoNotOptimize(value);
  }
}

void strtofBenchmark(benchmark::State& state, const char* text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    float value = std::strtof(text, nullptr);
    benchmark::DoNotOptimize(value);
  }
}

#define MERUK_FIELD_BENCHMARKS(name, text)                 \
  BENCHMARK_CAPTURE(readNumberFieldBenchmark, name, text); \
  BENCHMARK_CAPTURE(strtofBenchmark, name, text)

// Short entries, as typed at the date prompts.
MERUK_FIELD_BENCHMARKS(short_1600, "1600");
MERUK_FIELD_BENCHMARKS(short_4299_9999, "4299.9999");
MERUK_FIELD_BENCHMARKS(short_minus_point_25, "-.25");
// Long ones with exponents.
MERUK_FIELD_BENCHMARKS(long_6_02214076E23, "6.02214076E23");
MERUK_FIELD_BENCHMARKS(long_1_602176634E_19, "1.602176634E-19");
MERUK_FIELD_BENCHMARKS(long_3_4028235E38, "3.4028235E38");
MERUK_FIELD_BENCHMARKS(long_21_digits, "123456789012345678999");
MERUK_FIELD_BENCHMARKS(long_denormal_1E_40, "1E-40");
MERUK_FIELD_BENCHMARKS(long_1_5E_300, "1.5E-300");
MERUK_FIELD_BENCHMARKS(long_9_87654321E_4000, "9.87654321E-4000");

}  // namespace
