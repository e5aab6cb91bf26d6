// A whole scripted pass on the screen model, from the title screen to the farewell.
#include <benchmark/benchmark.h>

#include "console/console_input.h"
#include "console/console_output.h"
#include "dialogue/dialogue.h"
#include "scripted_keys.h"

namespace {

void BM_ScriptedPass(benchmark::State& state) {
  for (auto _ : state) {
    meruk::ConsoleOutput screen;
    meruk::test::ScriptedKeys keys;
    keys.line("1").line("1").line("0").line("1600").line("N");
    meruk::ConsoleInput input(screen, keys, nullptr);
    benchmark::DoNotOptimize(
        meruk::runDialogue({screen, input}, {"meruk@example.org", "the meruk maintainers"}));
    benchmark::DoNotOptimize(screen.cell(24, 1));
  }
}
BENCHMARK(BM_ScriptedPass);

}  // namespace
