#pragma once

#include <string>
#include <vector>

namespace varnel {

/// A promise about cost. As a rule it is the ratio of two measurements of the same run, so that it holds on any
/// machine.
struct Ratio {
  std::string title;
  /// Benchmarks, by the names that the run prints. Without a baseline the measurement itself is bounded.
  std::string measured;
  std::string baseline;
  double bound;
  /// The counter that is compared. Without one it is the processor time of an iteration.
  std::string counter;
};

/// Adds ratios to the report. A file of benchmarks has one of these, as a constant beside them.
struct Ratios {
  Ratios(std::initializer_list<Ratio> ratios);

  static const std::vector<Ratio>& all();
};

}  // namespace varnel
