// Conversion of single value texts: the integer and real forms, and the failure
// number of every text that is refused.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "common/io/list_number_conversion.hpp"

namespace {

using bem_common::convert_integer;
using bem_common::convert_real;

struct IntegerCase {
  const char* text;
  std::int32_t value;
  int failure_number;
};

const IntegerCase integer_cases[] = {
    {"0", 0, 0},
    {"7", 7, 0},
    {"+7", 7, 0},
    {"-7", -7, 0},
    {"007", 7, 0},
    {"2147483647", 2147483647, 0},
    {"-2147483647", -2147483647, 0},
    {"+", 0, 0},  // a lone sign reads as 0
    {"-", 0, 0},
    {"2147483648", 0, 6100},
    {"-2147483648", 0, 6100},
    {"99999999999", 0, 6100},
    {"5.", 0, 6101},
    {"1E3", 0, 6101},
    {"5a", 0, 6101},
    {"--5", 0, 6101},
    {"1+2", 0, 6101},
    // radix form
    {"16#1F", 31, 0},
    {"#FF", 255, 0},
    {"0#ff", 255, 0},
    {"2#101", 5, 0},
    {"8#777", 511, 0},
    {"10#99", 99, 0},
    {"36#Zz", 35 * 36 + 35, 0},
    {"-16#FF", -255, 0},
    {"+2#11", 3, 0},
    {"16#", 0, 0},
    {"16#7FFFFFFF", 2147483647, 0},
    {"16#FFFFFFFF", -1, 0},  // all 32 bits, taken as a signed pattern
    {"16#80000000", -2147483647 - 1, 0},
    {"-16#FFFFFFFF", 1, 0},
    {"16#100000000", 0, 6100},
    {"2#102", 0, 6101},
    {"16#1G", 0, 6101},
    {"16#1.0", 0, 6101},
    {"1#1", 0, 6303},
    {"37#1", 0, 6303},
    {"16#1#2", 0, 6302},
    {"16##", 0, 6302},
};

TEST(IntegerConversion, FormsAndRefusals) {
  for (const IntegerCase& c : integer_cases) {
    auto result = convert_integer(c.text);
    EXPECT_EQ(result.failure_number, c.failure_number) << c.text;
    if (c.failure_number == 0) {
      EXPECT_EQ(result.value, c.value) << c.text;
    }
  }
}

struct RealCase {
  std::string text;
  float value;
  int failure_number;
};

float from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// 1 + 2^-24 lies half way between the floats 1 and 1 + 2^-23 and is itself a
// double.  A decimal just above it that rounds to exactly that double then
// rounds to even, to 1; one that rounds to the double above it gives 1 + 2^-23.
// Double steps near 1 are 2^-52, so the midpoint between 1 + 2^-24 and the
// next double is 1.000000059604644886412...
const float one_step_above_one = from_bits(0x3F800001);

const RealCase real_cases[] = {
    {"5", 5.0f, 0},
    {"-5", -5.0f, 0},
    {"4.5", 4.5f, 0},
    {"1.5E3", 1500.0f, 0},
    {"1.5e+3", 1500.0f, 0},
    {"1.5D3", 1500.0f, 0},
    {"1.5d3", 1500.0f, 0},
    {"1.5+3", 1500.0f, 0},  // a sign alone starts the exponent
    {"15000-1", 1500.0f, 0},
    {"1.5E-1", 0.15f, 0},
    {".5", 0.5f, 0},
    {"-.5", -0.5f, 0},
    {"5.", 5.0f, 0},
    {"+0.75", 0.75f, 0},
    {"2.5E-1", 0.25f, 0},
    {"125E-3", 0.125f, 0},
    {"0.00125", from_bits(0x3AA3D70A), 0},  // via the double 0x1.47ae14p-10
    {"125D-5", from_bits(0x3AA3D70A), 0},
    {"0.0000000000000000000000000000000000000000000000000125E47", from_bits(0x3AA3D70A), 0},
    {std::string(97, '0') + "1.5", 1.5f, 0},  // 100 characters: leading zeros do not count
    {"123456789", 123456792.0f, 0},
    // no digit in the mantissa, or only zeros: 0.0 whatever the exponent
    {"0", 0.0f, 0},
    {"-0.0", 0.0f, 0},
    {"+", 0.0f, 0},
    {"-", 0.0f, 0},
    {".", 0.0f, 0},
    {"-.", 0.0f, 0},
    {"E5", 0.0f, 0},
    {"0E999999999999999999", 0.0f, 0},
    // far below and above the float range; exponents of any length are clamped
    {"1E-60", 0.0f, 0},
    {"-1E-60", 0.0f, 0},
    {"1E-9999999999999999999", 0.0f, 0},
    {"1E-45", from_bits(0x00000001), 0},  // nearest subnormal, 2^-149
    {"1E9999999999999999999", 0.0f, 6104},
    {"1E40", 0.0f, 6104},
    // the top of the range: the largest float, and one double step beyond it
    {"340282346638528859811704183484516925440", FLT_MAX, 0},
    {"3.4028234E38", FLT_MAX, 0},
    {"3.402823466385289E+38", FLT_MAX, 0},
    {"-3.402823466385289E+38", -FLT_MAX, 0},
    {"3.40282346638529E+38", 0.0f, 6104},
    {"3.4028235E38", 0.0f, 6104},
    {"-3.4028235E38", 0.0f, 6104},
    // rounded to a double first, then to a float
    {"1.00000005960464478", 1.0f, 0},
    {"1.00000005960464489", one_step_above_one, 0},
    // only 18 significant digits count: the 19th would have rounded up
    {"1.000000059604644887", 1.0f, 0},
    {"10000000596046448870E-19", 1.0f, 0},
    // refused texts
    {"..", 0.0f, 6102},
    {"-..5", 0.0f, 6102},
    {"1.2.3", 0.0f, 6103},
    {"0..5", 0.0f, 6103},
    {"1.5E", 0.0f, 6103},
    {"1.5E+", 0.0f, 6103},
    {"1.5+", 0.0f, 6103},
    {"E", 0.0f, 6103},
    {"1.5E3.0", 0.0f, 6103},
    {"1.5E3x", 0.0f, 6103},
    {"1.5Q3", 0.0f, 6103},
    {"1#2", 0.0f, 6103},
    {"abc", 0.0f, 6103},
    {"1E+-3", 0.0f, 6103},
    {std::string(98, '0') + "1.5", 0.0f, 6103},  // 101 characters
};

TEST(RealConversion, FormsRangeAndRefusals) {
  for (const RealCase& c : real_cases) {
    auto result = convert_real(c.text);
    EXPECT_EQ(result.failure_number, c.failure_number) << c.text;
    if (c.failure_number == 0) {
      EXPECT_EQ(result.value, c.value) << c.text;
      EXPECT_FALSE(std::signbit(result.value) && result.value == 0.0f)
          << c.text << ": a zero reads as +0.0";
    }
  }
}

}  // namespace
