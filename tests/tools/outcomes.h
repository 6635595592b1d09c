#pragma once

#include <string>

#include <gmock/gmock.h>

#include "support/process.h"

namespace varnel {

/// The output of a program that must end well and complain of nothing.
inline std::string outputOf(Process&& process) {
  EXPECT_EQ(process.status(), 0);
  EXPECT_EQ(process.errors(), "");
  return process.output();
}

/// The one error line of a program that must fail.
inline std::string errorOf(Process&& process) {
  EXPECT_THAT(process.status(), testing::AllOf(testing::Ge(1), testing::Le(125)));
  EXPECT_THAT(process.errors(), testing::MatchesRegex("error: [^\n]+\n"));
  return process.errors();
}

}  // namespace varnel
