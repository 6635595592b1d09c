/*
 * Pins down how script texts become numbers and numbers become texts, and how strings are trimmed,
 * split, replaced and read as bracket lists. Most tests are tables of inputs and exact results, so
 * a changed rule shows up as the one row that names it. Malformed input has a defined result here
 * and is not an error.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/number.h"
#include "engine/core/v_global.h"
#include "engine/core/v_string.h"

namespace varnel {
namespace {

using testing::ElementsAre;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Number, ReadsDecimalAndHexadecimalTexts) {
  // A leading zero does not mean octal, so "010" is 10. Values beyond the range of a double become
  // infinity or zero and still count as numbers.
  const std::pair<std::string, double> cases[] = {
      {"", 0},
      {" \t", 0},
      {"\u3000 12\r\n", 12},
      {"+7", 7},
      {"-2.5", -2.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"25E-1", 2.5},
      {"010", 10},
      {"0xfF", 255},
      {"1e999", kInfinity},
      {"1e-999", 0},
      {"0e999", 0},
      {"-1e99999999999999999999", -kInfinity},
      {std::string(400, '9'), kInfinity},
      {"0." + std::string(400, '0') + "1", 0},
      {"0x" + std::string(400, 'f'), kInfinity},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(toNumber(text), value) << text;
}

TEST(Number, AnyOtherTextIsNoNumberAndCountsAsZero) {
  for (const char* text : {"null", "12px", "1 2", "1,5", "-", ".", "--1", "+-1", "1e", "0x", "0x1.8", "inf", "nan"}) {
    // NaN is unequal even to itself, so it has to be tested with `isnan`.
    EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    EXPECT_EQ(toInteger(text), 0) << text;
  }
}

TEST(Number, IntegersAreCutTowardZeroAndWrap) {
  // The fraction goes first, then the value wraps modulo 2^32: -4294967297.5 is cut to
  // -4294967297, and adding 2^32 gives -1. 1e300 is a multiple of 2^32 and so gives 0, as infinity
  // does.
  const std::pair<double, int> cases[] = {{10.75, 10},        {-3.5, -3},          {2147483648.0, -2147483648},
                                          {4294967295.0, -1}, {-4294967297.5, -1}, {1e20, 1661992960},
                                          {1e300, 0},         {kInfinity, 0}};
  for (const auto& [value, integer] : cases) EXPECT_EQ(toInteger(value), integer) << value;
}

TEST(Number, IsWrittenAsShortlyAsReadsBack) {
  // Negative zero loses its sign, and small or large values stay in plain digits until the
  // exponent form, as at 1e21.
  const std::pair<double, std::string> cases[] = {
      {55, "55"},       {52.5, "52.5"},         {-0.0, "0"},     {0.1 + 0.2, "0.30000000000000004"},
      {1e6, "1000000"}, {-0.00001, "-0.00001"}, {1e21, "1e+21"}, {-kInfinity, "-Infinity"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(VString, TrimsBothEndsOnly) {
  EXPECT_EQ(VString::trim("\u3000\t a \u3000b\f\r\n\u3000"), "a \u3000b");
  EXPECT_EQ(VString::trim(" \u3000 "), "");
  EXPECT_TRUE(VString::isWhitespace("\u3000"));
  EXPECT_FALSE(VString::isWhitespace("\v"));
}

TEST(VString, SplitsAndReplacesWithoutLosingEmptyPieces) {
  EXPECT_THAT(VString::split("", ","), ElementsAre(""));
  EXPECT_THAT(VString::split("&&a && &&", "&&"), ElementsAre("", "a ", " ", ""));
  // Inserted text is not searched again, or replacing "a" with "aa" would never end. An empty
  // search text changes nothing.
  EXPECT_EQ(VString::replaceAll("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(VString::replaceAll("ab", "", "x"), "ab");
  EXPECT_EQ(VString::withLineBreaks("\\na\\n"), "\na\n");
}

TEST(VString, ARandomWordReachesBothEndsOfItsAlphabet) {
  EXPECT_EQ(VString::getRandWord(2, [] { return 0.0; }), "AA");
  EXPECT_EQ(VString::getRandWord(1, [] { return 0.999; }), "_");
  EXPECT_EQ(VString::getRandWord(-1, [] { return 0.0; }), "");
}

TEST(VGlobal, ReadsBracketLists) {
  using Lists = std::vector<std::vector<std::string>>;
  // Text outside the brackets is ignored and blanks inside are kept. Empty brackets give one empty
  // item, while a bracket left open, or a closing one that comes first, gives no lists.
  const std::pair<std::string, Lists> cases[] = {{"[a,b][c]", {{"a", "b"}, {"c"}}},
                                                 {"x[a, b]y", {{"a", " b"}}},
                                                 {"[]", {{""}}},
                                                 {"[a", {}},
                                                 {"][a]", {}},
                                                 {"a", {}}};
  for (const auto& [text, lists] : cases) EXPECT_EQ(VGlobal::getArray(text), lists) << text;
}

}  // namespace
}  // namespace varnel
