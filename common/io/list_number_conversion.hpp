#pragma once
// Conversion of one value text of a list into a 32-bit integer or a 32-bit real.
// The functions only convert: a refused text comes back with the failure number
// the reader ends the run with, and a short reason for the message.
#include <cstdint>
#include <string_view>

namespace bem_common {

template <class Value>
struct Conversion {
  Value value{};
  int failure_number = 0;      // 0 when the text was accepted
  const char* reason = "";     // why it was refused
  bool accepted() const { return failure_number == 0; }
};

// An optional sign, then decimal digits or the radix form base#digits
// (base 2 to 36, 16 when left out or 0).  A lone sign reads as 0.
Conversion<std::int32_t> convert_integer(std::string_view text);

// An optional sign, a mantissa with at most one point, an optional exponent
// (E, D or a sign alone, then digits).  The first 18 significant digits count;
// the value is rounded to the nearest double and then to the nearest float.
Conversion<float> convert_real(std::string_view text);

}  // namespace bem_common
