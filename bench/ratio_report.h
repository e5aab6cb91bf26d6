// Google Benchmark's console report followed by ratios between pairs of benchmarks run on the
// same inputs: each of our functions beside its peers.
//
//   int main(int argc, char** argv) {
//     return meruk::bench::runWithRatios(argc, argv, {{"BM_Ours/x", "BM_Peer/x"}});
//   }
//   // ... then, after the usual table:  BM_Ours/x / BM_Peer/x = 0.48x
//
// A pair is matched by the full benchmark names; pairs of which a side did not run (filtered
// out, or failed) are left out of the ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace meruk::bench {

struct RatioPair {
  std::string ours;
  std::string peer;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        cpuTimes_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // CPU time per iteration of `ours` divided by that of `peer`, or a negative number when one
  // of them did not run.
  double ratio(const RatioPair& pair) const {
    const auto ours = cpuTimes_.find(pair.ours);
    const auto peer = cpuTimes_.find(pair.peer);
    if (ours == cpuTimes_.end() || peer == cpuTimes_.end() || peer->second <= 0) return -1;
    return ours->second / peer->second;
  }

 private:
  std::map<std::string, double> cpuTimes_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nCPU time per call, ours / peer's on the same inputs (below 1: ours is faster)\n");
  for (const RatioPair& pair : pairs) {
    if (const double value = reporter.ratio(pair); value >= 0) {
      std::printf("  %-46s / %-40s = %.2fx\n", pair.ours.c_str(), pair.peer.c_str(), value);
    }
  }
  return 0;
}

}  // namespace meruk::bench
