#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace varnel {

/// The content of a zlib stream.
class Inflated {
 public:
  /// Throws `DataError` for a damaged stream, and for one that inflates to an absurd size.
  explicit Inflated(std::string_view stream);

  std::string_view bytes() const { return {buffer_.get(), size_}; }

 private:
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;
};

std::string deflated(std::string_view bytes);

}  // namespace varnel
