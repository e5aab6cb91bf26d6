// formatNumber per call beside snprintf("%.7g") on the same values.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "numbers/number_format.h"

namespace {

// Finite floats of every exponent and both signs, drawn as random bit patterns.
std::vector<float> randomBitPatterns() {
  std::mt19937 generator(1);
  std::vector<float> values;
  while (values.size() < 4096) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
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

template <typename Format>
void formatEach(benchmark::State& state, const std::vector<float>& values, Format format) {
  std::size_t i = 0;
  for (auto _ : state) {
    format(values[i]);
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void formatNumberCall(float value) {
  benchmark::DoNotOptimize(meruk::formatNumber(value));
}

void snprintfCall(float value) {
  char text[32];
  benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value)));
  benchmark::DoNotOptimize(text);
}

void BM_FormatNumber_RandomBits(benchmark::State& state) {
  formatEach(state, randomBitPatterns(), formatNumberCall);
}
void BM_Snprintf7g_RandomBits(benchmark::State& state) {
  formatEach(state, randomBitPatterns(), snprintfCall);
}
void BM_FormatNumber_DialogueNumbers(benchmark::State& state) {
  formatEach(state, dialogueNumbers(), formatNumberCall);
}
void BM_Snprintf7g_DialogueNumbers(benchmark::State& state) {
  formatEach(state, dialogueNumbers(), snprintfCall);
}

BENCHMARK(BM_FormatNumber_RandomBits);
BENCHMARK(BM_Snprintf7g_RandomBits);
BENCHMARK(BM_FormatNumber_DialogueNumbers);
BENCHMARK(BM_Snprintf7g_DialogueNumbers);

}  // namespace
