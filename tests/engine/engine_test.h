/*
 * Gives the engine tests a virtual host with its stage, and readable coordinates in gtest
 * failures.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/v_coordinate.h"
#include "platform/host/virtual_host.h"

namespace varnel {

inline void PrintTo(const VCoordinate& coordinate, std::ostream* out) { *out << coordinate.toString(); }

/// An empty stage on the virtual host.
class EngineTest : public testing::Test {
 protected:
  // The mask drops the top byte, so results compare with plain 0xRRGGBB values.
  Rgb pixel(int x, int y) {
    const Compositor& screen = host.screen();
    return screen.pixels()[y * screen.width() + x] & 0xFFFFFF;
  }

  VirtualHost host;
  Stage& stage = host.stage();
};

}  // namespace varnel
