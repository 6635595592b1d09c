#include <algorithm>
#include <cstdlib>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "ratio.h"

namespace varnel {
namespace {

/// Prints the runs as usual, and keeps them for the ratios.
class Measurements : public benchmark::ConsoleReporter {
 public:
  Measurements() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    runs_.insert(runs_.end(), runs.begin(), runs.end());
  }

  /// The least of the repetitions, since a busy machine only ever adds. Nothing when the benchmark failed or did not
  /// run.
  std::optional<double> best(const std::string& name, const std::string& counter) const {
    std::optional<double> least;
    for (const Run& run : runs_) {
      if (run.run_type != Run::RT_Iteration || run.run_name.str() != name || run.error_occurred) continue;
      const double value = counter.empty() ? run.cpu_accumulated_time / run.iterations : run.counters.at(counter).value;
      least = std::min(least.value_or(value), value);
    }
    return least;
  }

 private:
  std::vector<Run> runs_;
};

/// Prints the ratio beside its bound, and returns whether it is kept. Only a filter excuses one that was not measured.
bool report(const Ratio& ratio, const Measurements& measurements, bool filtered) {
  const auto measured = measurements.best(ratio.measured, ratio.counter);
  const auto baseline = ratio.baseline.empty() ? 1.0 : measurements.best(ratio.baseline, ratio.counter);
  if (!measured || !baseline) {
    fmt::print("{:<72} not measured\n", ratio.title);
    return filtered;
  }
  const double value = *measured / *baseline;
  const bool kept = value <= ratio.bound;
  fmt::print("{:<72} {:8.3f}  at most {:<6g} {}\n", ratio.title, value, ratio.bound, kept ? "ok" : "EXCEEDED");
  return kept;
}

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  varnel::Measurements measurements;
  benchmark::RunSpecifiedBenchmarks(&measurements);

  const bool filtered = !benchmark::GetBenchmarkFilter().empty();
  bool allKept = true;
  fmt::print("\n");
  for (const varnel::Ratio& ratio : varnel::Ratios::all()) allKept &= report(ratio, measurements, filtered);
  return allKept ? EXIT_SUCCESS : EXIT_FAILURE;
}
