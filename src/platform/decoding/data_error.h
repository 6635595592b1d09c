#pragma once

#include <stdexcept>

namespace varnel {

/// Something from outside cannot be read or written. The message gives the reason in an author's terms; whoever
/// catches it adds the name of the file.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnel
