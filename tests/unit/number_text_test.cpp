/*
 * Pins the number text of the campaign fields from both sides. FormatNumberText rounds to 15
 * significant digits and writes plain notation from 0.0001 up to below 1E15. Outside that range it
 * writes a mantissa with E, a sign and at least two exponent digits. ParseNumberText accepts
 * blanks around the number, one sign, commas between digits, a point and an exponent, and refuses
 * everything else, overflow included. The last test ties the two together: each finite double's
 * text reads back and writes the same text again.
 */
#include "campaign/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace zerathon::campaign {
namespace {

TEST(FormatNumberText, WritesTheGamesExamples) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding comes before the choice of notation: 999999999999999.9 rounds to 1000000000000000,
  // which reaches 1E15, so it is written 1E+15.
  const Case cases[] = {
      {1250, "1250"},
      {1250.0 - 1250.0, "0"},
      {65.0 - 2.0, "63"},
      {50.0 - 200.0, "-150"},
      {1250.5 - 1250.0, "0.5"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3.0, "0.666666666666667"},
      {1E15, "1E+15"},
      {1E20 - 1250.0, "1E+20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1800.0 + 1250.0, "3050"},
      {1250.50 - 0.5, "1250"},
      // Around the edges of plain notation, the rounding carried into the exponent.
      {1E14, "100000000000000"},
      {999999999999999.9, "1E+15"},
      {0.000099999999999999999, "0.0001"},
      {0.0000999999999, "9.99999999E-05"},
      {-0.00012345, "-0.00012345"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {-1.5E-7, "-1.5E-07"},
      {1E100, "1E+100"},
      {2.5E-300, "2.5E-300"},
      // Rounded down where rounding up would leave the double range.
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
      {1.7976931348623E308, "1.7976931348623E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {-0.0, "0"},
      {123.456, "123.456"},
      {-1234567.125, "-1234567.125"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumberText(c.value), c.text) << "value " << c.value;
  }
}

TEST(ParseNumberText, ReadsTheAcceptedForm) {
  struct Case {
    const char* text;
    double value;
  };
  // Commas between digits are dropped, so 1,5 reads as 15. Underflow is accepted as zero while
  // overflow such as 1E309 is refused, and a zero mantissa gives zero whatever the size of its
  // exponent.
  const Case cases[] = {
      {"1250", 1250},
      {"  1250  ", 1250},
      {"\t-2 ", -2},
      {"+5", 5},
      {"1,500", 1500},
      {"1,250", 1250},
      {"1,234,567.5", 1234567.5},
      {"1,5", 15},
      {"1249.99", 1249.99},
      {"1250.5", 1250.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5E-3", 0.0025},
      {"-1.5e-7", -1.5E-7},
      {"0001250", 1250},
      {"1.7976931348623157E308", std::numeric_limits<double>::max()},
      {"1e-400", 0},  // too small for a double: the nearest one is zero
      {"0e999999999999", 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = ParseNumberText(c.text);
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(ParseNumberText, RejectsEverythingElse) {
  const char* texts[] = {
      "", "   ", "N/A", "None", "Nothing", "abc", "12abc", "1 000", "1,,500", ",500", "1500,",
      "1,500.2,5", ".", "-", "+", "--5", "+-5", "1e", "1e+", "e5", ".e5", "1.2.3", "inf", "nan",
      "Infinity", "0x10", "$5", "5-", "(5)", "1E309", "-1E309",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(ParseNumberText(text).has_value()) << '"' << text << '"';
  }
  // 401 digits overflow and are refused, while a 1 after 400 zeros past the point underflows and
  // reads as zero.
  EXPECT_FALSE(ParseNumberText("1" + std::string(400, '0')).has_value());
  EXPECT_EQ(ParseNumberText("0." + std::string(400, '0') + "1"), 0.0);
}

// A negative value that underflows to zero, and the text -0, are both written 0.
TEST(NumberText, MinusZeroIsNeverWritten) {
  const std::optional<double> tiny_negative = ParseNumberText("-1e-400");
  ASSERT_TRUE(tiny_negative.has_value());
  EXPECT_EQ(FormatNumberText(*tiny_negative), "0");
  EXPECT_EQ(FormatNumberText(*ParseNumberText("-0")), "0");
}

// The text written for infinity or NaN must be refused by the parser, so it can never be read back
// as a number.
TEST(NumberText, NonFiniteValuesAreWrittenAsTextThatIsNoNumber) {
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(ParseNumberText(FormatNumberText(v)).has_value()) << FormatNumberText(v);
  }
}

// Formatting, reading the text back and formatting again gives the same text.
TEST(NumberText, FormattedTextReadsBackToTheSameText) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> decade(-20, 20);
  const double max = std::numeric_limits<double>::max();
  for (int i = 0; i < 200000; ++i) {
    double value;
    // The first 64 values step down from just below the largest double by 1E292 each, where
    // rounding up to 15 digits would leave the double range.
    if (i < 64) {
      value = std::nextafter(max, 0.0) - static_cast<double>(i) * 1E292;  // the range's top
    } else if (i % 2 == 0) {
      value = std::bit_cast<double>(random());  // anywhere in the double range
      if (!std::isfinite(value)) continue;
    } else {
      value = unit(random) * std::pow(10.0, decade(random));  // near plain notation's edges
    }
    const std::string text = FormatNumberText(value);
    const std::optional<double> read = ParseNumberText(text);
    ASSERT_TRUE(read.has_value()) << text;
    // Text is compared, not the value: fifteen digits need not give back the same double, but the
    // value read must write the same text.
    ASSERT_EQ(FormatNumberText(*read), text) << "value " << value;
  }
}

}  // namespace
}  // namespace zerathon::campaign
