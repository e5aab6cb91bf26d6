// readNumberField per call beside its peers on the same typed texts: the C library's strtof and
// std::from_chars; the ratios follow the table.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/fields.h"
#include "ratio_report.h"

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

void fromCharsBenchmark(benchmark::State& state, const char* text) {
  const std::size_t length = std::strlen(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    float value = 0;
    const std::from_chars_result result = std::from_chars(text, text + length, value);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::DoNotOptimize(value);
  }
}

struct FieldCase {
  const char* name;
  const char* text;
};

constexpr FieldCase fieldCases[] = {
    // Short entries, as typed at the date prompts.
    {"short_1600", "1600"},
    {"short_4299_9999", "4299.9999"},
    {"short_minus_point_25", "-.25"},
    // Long ones with exponents.
    {"long_6_02214076E23", "6.02214076E23"},
    {"long_1_602176634E_19", "1.602176634E-19"},
    {"long_3_4028235E38", "3.4028235E38"},
    {"long_21_digits", "123456789012345678999"},
    {"long_denormal_1E_40", "1E-40"},
    {"long_1_5E_300", "1.5E-300"},
    {"long_9_87654321E_4000", "9.87654321E-4000"},
};

// Each case for the three readers, and the ratios of ours to each peer.
std::vector<meruk::bench::RatioPair> registerFieldBenchmarks() {
  std::vector<meruk::bench::RatioPair> pairs;
  for (const FieldCase& c : fieldCases) {
    const std::string ours = std::string("readNumberFieldBenchmark/") + c.name;
    const std::string strtof = std::string("strtofBenchmark/") + c.name;
    const std::string fromChars = std::string("fromCharsBenchmark/") + c.name;
    benchmark::RegisterBenchmark(ours.c_str(), readNumberFieldBenchmark, c.text);
    benchmark::RegisterBenchmark(strtof.c_str(), strtofBenchmark, c.text);
    benchmark::RegisterBenchmark(fromChars.c_str(), fromCharsBenchmark, c.text);
    pairs.push_back({ours, strtof});
    pairs.push_back({ours, fromChars});
  }
  return pairs;
}

}  // namespace

int main(int argc, char** argv) {
  return meruk::bench::runWithRatios(argc, argv, registerFieldBenchmarks());
}
