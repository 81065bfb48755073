// Field editing of integers and reals.  The expected fields follow from the
// exact decimal value of each stored float, rounded half away from zero to at
// most seven significant digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "common/numerics/quadrature.hpp"
#include "common/io/record_writer.hpp"

namespace {

using bem_common::edit_exponent;
using bem_common::edit_fixed;
using bem_common::edit_integer;

struct RealCase {
  char kind;  // 'E' or 'F'
  int width;
  int digits;
  float value;
  const char* field;
};

void expect_fields(const RealCase* first, const RealCase* last) {
  for (const RealCase* c = first; c != last; ++c) {
    const std::string field = c->kind == 'E' ? edit_exponent(c->value, c->width, c->digits)
                                             : edit_fixed(c->value, c->width, c->digits);
    EXPECT_EQ(field, c->field) << c->kind << c->width << "." << c->digits << " of " << c->value;
  }
}

TEST(FieldEditing, ExponentForm) {
  const RealCase cases[] = {
      RealCase{'E', 14, 5, 1.2345f, "    .12345E+01"},
      RealCase{'E', 14, 5, 0.0f, "    .00000E+00"},
      RealCase{'E', 14, 5, -0.0f, "    .00000E+00"},        // no sign on zero
      RealCase{'E', 14, 5, -1.5f, "   -.15000E+01"},
      RealCase{'E', 14, 5, 1.03125f, "    .10313E+01"},      // exact half rounds up
      RealCase{'E', 14, 5, 9.999996f, "    .10000E+02"},     // carry raises the exponent
      RealCase{'E', 14, 5, 100.0f, "    .10000E+03"},
      RealCase{'E', 14, 7, 1.0f, "  .1000000E+01"},
      RealCase{'E', 14, 7, -1.0f, " -.1000000E+01"},
      RealCase{'E', 14, 7, 0.1f, "  .1000000E+00"},
      RealCase{'E', 14, 7, 123456789.0f, "  .1234568E+09"},  // stored as 123456792
      RealCase{'E', 14, 7, 80000.0f, "  .8000000E+05"},
      RealCase{'E', 14, 7, 1048576.5f, "  .1048577E+07"},    // half away from zero, not to even
      RealCase{'E', 14, 7, -1048576.5f, " -.1048577E+07"},
      RealCase{'E', 12, 5, -1.0E-10f, " -.10000E-09"},
      // smallest subnormal 1.4012984643...E-45 and largest float 3.4028234663...E+38
      RealCase{'E', 14, 7, bem_common::float_from_bits(0x00000001), "  .1401298E-44"},
      RealCase{'E', 14, 5, bem_common::float_from_bits(0x00000001), "    .14013E-44"},
      RealCase{'E', 14, 7, std::numeric_limits<float>::max(), "  .3402823E+39"},
      RealCase{'E', 14, 5, -std::numeric_limits<float>::max(), "   -.34028E+39"},
      RealCase{'E', 10, 5, -1.5f, "**********"}};              // 11 characters do not fit
  expect_fields(std::begin(cases), std::end(cases));
}

TEST(FieldEditing, FixedForm) {
  const RealCase cases[] = {
      RealCase{'F', 9, 3, 0.5f, "     .500"},        // no zero before the point
      RealCase{'F', 9, 3, 0.0f, "     .000"},
      RealCase{'F', 9, 3, -0.0004f, "     .000"},    // rounds to zero: no sign
      RealCase{'F', 9, 3, -0.00004f, "     .000"},   // below the last decimal place
      RealCase{'F', 9, 3, -0.0006f, "    -.001"},
      RealCase{'F', 9, 3, -0.0005f, "    -.001"},
      RealCase{'F', 9, 3, 0.0625f, "     .063"},     // exact half rounds up
      RealCase{'F', 9, 3, 0.9999f, "    1.000"},
      RealCase{'F', 9, 3, -2.25f, "   -2.250"},
      RealCase{'F', 9, 3, 1234.5678f, " 1234.568"},
      RealCase{'F', 9, 3, 12345.678f, "12345.680"},  // eighth digit position prints 0
      RealCase{'F', 9, 3, 99999.99f, "99999.990"},
      RealCase{'F', 9, 3, -9999.999f, "-9999.999"},
      RealCase{'F', 9, 3, 100000.0f, "*********"},
      RealCase{'F', 9, 3, 123456.0f, "*********"},
      RealCase{'F', 9, 3, -10000.0f, "*********"},
      // with no decimals a lone point gets a zero in front of it
      RealCase{'F', 5, 0, 0.3f, "   0."},
      RealCase{'F', 5, 0, -0.7f, "  -1."}};
  expect_fields(std::begin(cases), std::end(cases));
}

struct IntegerCase {
  int width;
  std::int32_t value;
  const char* field;
};

TEST(FieldEditing, IntegerForm) {
  const IntegerCase cases[] = {
      {3, 5, "  5"},    {3, -5, " -5"},  {3, 0, "  0"}, {3, 1000, "***"}, {3, -100, "***"},
      {1, -1, "*"},     {1, 10, "*"},    {1, 7, "7"},   {5, 12, "   12"},
      {11, std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {10, std::numeric_limits<std::int32_t>::min(), "**********"}};
  for (const IntegerCase& c : cases)
    EXPECT_EQ(edit_integer(c.value, c.width), c.field) << "I" << c.width << " of " << c.value;
}

}  // namespace
