#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

/// Reads `count` pixels of four bytes each (alpha, red, green, blue) and premultiplies them.
void readArgbRow(const char* from, std::uint32_t* to, std::size_t count);

/// Lays premultiplied pixels over others.
void blendRow(const std::uint32_t* from, std::uint32_t* to, std::size_t count);

/// Copies the colours of premultiplied pixels and makes them opaque.
void copyColoursOfRow(const std::uint32_t* from, std::uint32_t* to, std::size_t count);

}  // namespace varnel
