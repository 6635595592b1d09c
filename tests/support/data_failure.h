#pragma once

#include <string>

#include "platform/io/data_error.h"

namespace varnel {

/// The reason of the `DataError` that the action throws, or an empty text when it succeeds.
template <class Action>
std::string failureOf(Action action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return {};
}

}  // namespace varnel
