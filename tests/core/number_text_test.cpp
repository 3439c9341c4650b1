#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/number_text.h"

namespace qinglan {
namespace {

TEST(ParseNumber, ReadsTheLeadingNumberAndNeverFails) {
  const struct { const char* text; double value; } cases[] = {
      {"", 0}, {" ", 0}, {".", 0}, {"-", 0}, {"abc", 0},
      {" 3 5", 35}, {"1 2", 12}, {"2e2", 200}, {"0.5kN", 0.5}, {"1.2.3", 1.2}, {"5-3", 5},
      {"1,234.5", 1}, {"-4.50", -4.5}, {"+7", 7}, {"3D2", 300}, {"2e", 2}, {"2e-", 2}, {"1E-3", 0.001},
      {"&HFF", 255}, {"&hff", 255}, {"&O17", 15}, {"&H", 0}, {"&O89", 0}, {"\t4\n2", 42}, {".5", 0.5},
      {"18.0", 18},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseNumber, HoldsOverflowAtTheLargestFiniteValue) {
  EXPECT_EQ(ParseNumber("1e400"), DBL_MAX);
  EXPECT_EQ(ParseNumber("-1e400"), -DBL_MAX);
  EXPECT_TRUE(std::isfinite(ParseNumber(std::string(400, '9'))));
  EXPECT_TRUE(std::isfinite(ParseNumber("&H" + std::string(300, 'F'))));
}

TEST(StrictNumber, AcceptsWholeNumbersOnly) {
  const struct { const char* text; bool ok; double value; } cases[] = {
      {"30", true, 30}, {" 30.0 ", true, 30}, {"-1,234.5", true, -1234.5}, {"1e3", true, 1000},
      {"+5", true, 5}, {"", false, 0}, {"  ", false, 0}, {"3.0.0", false, 0}, {"C30", false, 0},
      {"30a", false, 0}, {".", false, 0}, {"1e", false, 0}, {"1e999", false, 0}, {",5", false, 0},
  };
  for (const auto& c : cases) {
    const auto v = StrictNumber(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    if (c.ok && v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(CheckedInteger, SixteenBitRangeAfterHalfEvenRounding) {
  EXPECT_TRUE(IsCheckedInteger("200"));
  EXPECT_TRUE(IsCheckedInteger(" -32768 "));
  EXPECT_TRUE(IsCheckedInteger("32767.4"));
  EXPECT_TRUE(IsCheckedInteger("32767.5") == false);  // rounds to 32768
  EXPECT_TRUE(IsCheckedInteger("-32768.5"));          // rounds to the even -32768
  EXPECT_FALSE(IsCheckedInteger("40000"));
  EXPECT_FALSE(IsCheckedInteger("abc"));
  EXPECT_FALSE(IsCheckedInteger(""));
  EXPECT_TRUE(IsCheckedInteger("1,000"));
}

TEST(FormatFixed, DecimalsGroupingAndHalfAwayAfterFifteenDigits) {
  const struct { double v; int n; const char* text; } cases[] = {
      {1234567.891, 2, "1,234,567.89"}, {0.5, 0, "1"}, {-0.125, 2, "-0.13"}, {1.005, 2, "1.01"},
      {0, 4, "0.0000"}, {999.996, 2, "1,000.00"}, {2.5, 0, "3"}, {3.5, 2, "3.50"}, {0.5, 2, "0.50"},
      {1234.5, 0, "1,235"}, {-0.001, 2, "0.00"}, {0.0004, 3, "0.000"}, {0.0005, 3, "0.001"},
      {0.00005, 0, "0"}, {123456789012.345678, 5, "123,456,789,012.34600"}, {432.79951, 4, "432.7995"},
      {-306.1, 0, "-306"}, {0.15, 1, "0.2"}, {1e20, 0, "100,000,000,000,000,000,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.v, c.n), c.text) << c.v << " n=" << c.n;
}

TEST(FormatFixed, SinglePrecisionRoundsAtSevenDigits) {
  // 0.2f is 0.200000002980232...: seven digits give 0.2000000, so 4 decimals "0.2000".
  EXPECT_EQ(FormatFixed(0.2f, 4), "0.2000");
  // 0.04615f is 0.0461499989...; at 7 digits it is 0.04615000, which rounds up.
  EXPECT_EQ(FormatFixed(0.04615f, 4), "0.0462");
  EXPECT_EQ(FormatFixed(static_cast<double>(0.04615f), 4), "0.0461");
}

TEST(FormatGeneral, FifteenDigitsNoLeadingZero) {
  const struct { double v; const char* text; } cases[] = {
      {200000, "200000"}, {0.0001, ".0001"}, {0.00001, "1E-05"}, {1e15, "1E+15"},
      {123456789012345, "123456789012345"}, {-2.5, "-2.5"}, {0.5, ".5"}, {-0.5, "-.5"}, {350, "350"},
      {3.5, "3.5"}, {1.0 / 3, ".333333333333333"}, {0.1 + 0.2, ".3"}, {-0.25, "-.25"}, {0, "0"}, {-0.0, "0"},
      {1234567890123456, "1.23456789012346E+15"}, {3500 * 0.001, "3.5"}, {0.8f, ".800000011920929"},
      {1.5e-7, "1.5E-07"}, {-1e300, "-1E+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << c.v;
}

TEST(FormatSingle, SevenDigitsAndScientificFromTenMillion) {
  EXPECT_EQ(FormatSingle(1.35f), "1.35");
  EXPECT_EQ(FormatSingle(30.0f), "30");
  EXPECT_EQ(FormatSingle(0.8f), ".8");
  EXPECT_EQ(FormatSingle(12345678.0f), "1.234568E+07");
  EXPECT_EQ(FormatSingle(1234567.0f), "1234567");
  EXPECT_EQ(FormatSingle(18.2f), "18.2");
  EXPECT_EQ(FormatSingle(0.00001f), "1E-05");
}

TEST(FormatInteger, HalfToEvenAndAnyMagnitude) {
  const struct { double v; const char* text; } cases[] = {
      {0.5, "0"}, {1.5, "2"}, {2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {-0.4, "0"}, {416.6667, "417"},
      {40000, "40000"}, {-1e6, "-1000000"}, {1e20, "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.v), c.text) << c.v;
}

TEST(NumberText, NotFiniteValuesNeverPrintNanOrInf) {
  for (double v : {NAN, INFINITY, -INFINITY}) {
    for (const std::string& t : {FormatFixed(v, 2), FormatGeneral(v), FormatInteger(v),
                                 FormatSingle(static_cast<float>(v))}) {
      EXPECT_EQ(t.find("nan"), std::string::npos);
      EXPECT_EQ(t.find("inf"), std::string::npos);
      EXPECT_FALSE(t.empty());
    }
  }
}

TEST(NumberText, NarrowingToSingleNeverOverflows) {
  EXPECT_TRUE(FitsSingle(3.4e38));
  EXPECT_FALSE(FitsSingle(1e39));
  EXPECT_FALSE(FitsSingle(-1e39));
  EXPECT_FALSE(FitsSingle(NAN));
  EXPECT_EQ(ToSingle(1e39), FLT_MAX);
  EXPECT_EQ(ToSingle(-1e300), -FLT_MAX);
  EXPECT_EQ(ToSingle(17.5), 17.5f);
}

TEST(RoundAsPrinted, ReadsBackThePrintedDigits) {
  EXPECT_DOUBLE_EQ(RoundAsPrinted(0.2049, 2), 0.2);
  EXPECT_DOUBLE_EQ(RoundAsPrinted(0.205, 2), 0.21);
  EXPECT_DOUBLE_EQ(RoundAsPrinted(1234.5678, 1), 1234.6);
  EXPECT_DOUBLE_EQ(RoundAsPrinted(1.005, 2), 1.01);
  EXPECT_EQ(RoundAsPrinted(DBL_MAX, 0), DBL_MAX);  // 15 digits round past the largest double
  EXPECT_EQ(RoundAsPrinted(-DBL_MAX, 2), -DBL_MAX);
  // Overflowed and undefined values are kept, never read back as 0.
  EXPECT_EQ(RoundAsPrinted(HUGE_VAL, 2), HUGE_VAL);
  EXPECT_EQ(RoundAsPrinted(-HUGE_VAL, 0, true), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(RoundAsPrinted(std::nan(""), 2)));
}

TEST(Quotient, ZeroDivisorGivesAnUndefinedValueWithoutDividing) {
  EXPECT_DOUBLE_EQ(Quotient(3, 2), 1.5);
  EXPECT_TRUE(std::isnan(Quotient(1, 0)));
  EXPECT_TRUE(std::isnan(Quotient(0, -0.0)));
}

}  // namespace
}  // namespace qinglan
