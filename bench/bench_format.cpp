// formatNumber per call beside its peers on the same values: snprintf("%.7g") and
// std::to_chars(general, 7); the ratios follow the table.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "numbers/number_format.h"
#include "ratio_report.h"

namespace {

// Finite floats of every exponent and both signs, drawn as random bit patterns.
std::vector<float> randomBitPatterns() {
  // The fixed seed gives the same sequence on each call, so the three benchmarks that call this
  // format identical values and their times can be compared.
  std::mt19937 generator(1);
  std::vector<float> values;
  while (values.size() < 4096) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
    // A pattern whose exponent bits are all ones, about 1 in 256, is an infinity or NaN. It is
    // dropped and another drawn, so the result still holds exactly 4096 values.
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

// What the dialogue prints: small whole numbers such as days, months and years.
std::vector<float> dialogueNumbers() {
  std::mt19937 generator(2);
  std::uniform_int_distribution<int> number(1, 4400);
  std::vector<float> values;
  for (int i = 0; i < 4096; ++i) values.push_back(static_cast<float>(number(generator)));
  return values;
}

// The values are built before the timed loop starts, so drawing them costs nothing in the result.
// The vector must not be empty, since its size is the divisor below.
template <typename Format>
void formatEach(benchmark::State& state, const std::vector<float>& values, Format format) {
  std::size_t i = 0;
  for (auto _ : state) {
    format(values[i]);
    // Wraps from 4095 back to 0. This step is timed too, equally for each formatter, which draws
    // the ratios slightly towards 1.
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void formatNumberCall(float value) {
  benchmark::DoNotOptimize(meruk::formatNumber(value));
}

void snprintfCall(float value) {
  // Ample room: a long result such as -1.234567e-38 takes 13 characters and the terminating null.
  char text[32];
  benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value)));
  benchmark::DoNotOptimize(text);
}

void toCharsCall(float value) {
  char text[32];
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
  // to_chars writes no terminating null, so the end pointer is the only record of the length.
  benchmark::DoNotOptimize(result.ptr);
  benchmark::DoNotOptimize(text);
}

void BM_FormatNumber_RandomBits(benchmark::State& state) {
  formatEach(state, randomBitPatterns(), formatNumberCall);
}
void BM_Snprintf7g_RandomBits(benchmark::State& state) {
  formatEach(state, randomBitPatterns(), snprintfCall);
}
void BM_ToCharsGeneral7_RandomBits(benchmark::State& state) {
  formatEach(state, randomBitPatterns(), toCharsCall);
}
void BM_FormatNumber_DialogueNumbers(benchmark::State& state) {
  formatEach(state, dialogueNumbers(), formatNumberCall);
}
void BM_Snprintf7g_DialogueNumbers(benchmark::State& state) {
  formatEach(state, dialogueNumbers(), snprintfCall);
}
void BM_ToCharsGeneral7_DialogueNumbers(benchmark::State& state) {
  formatEach(state, dialogueNumbers(), toCharsCall);
}

BENCHMARK(BM_FormatNumber_RandomBits);
BENCHMARK(BM_Snprintf7g_RandomBits);
BENCHMARK(BM_ToCharsGeneral7_RandomBits);
BENCHMARK(BM_FormatNumber_DialogueNumbers);
BENCHMARK(BM_Snprintf7g_DialogueNumbers);
BENCHMARK(BM_ToCharsGeneral7_DialogueNumbers);

}  // namespace

int main(int argc, char** argv) {
  // Each string must equal the name of a function registered above with BENCHMARK, so renaming one
  // means changing it here too.
  return meruk::bench::runWithRatios(
      argc, argv,
      {{"BM_FormatNumber_RandomBits", "BM_Snprintf7g_RandomBits"},
       {"BM_FormatNumber_RandomBits", "BM_ToCharsGeneral7_RandomBits"},
       {"BM_FormatNumber_DialogueNumbers", "BM_Snprintf7g_DialogueNumbers"},
       {"BM_FormatNumber_DialogueNumbers", "BM_ToCharsGeneral7_DialogueNumbers"}});
}
