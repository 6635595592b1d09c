#include "ratio.h"

namespace varnel {
namespace {

// Filled before `main`, as the benchmark library's own list is.
std::vector<Ratio>& registered() {
  static std::vector<Ratio> ratios;
  return ratios;
}

}  // namespace

Ratios::Ratios(std::initializer_list<Ratio> ratios) { registered().insert(registered().end(), ratios); }

const std::vector<Ratio>& Ratios::all() { return registered(); }

}  // namespace varnel
