// Field editing of I, E and F items.  A real is edited from the exact decimal
// expansion of its stored value, worked out with integer arithmetic so that no
// binary-to-decimal rounding (and no floating-point exception) can creep in.
#include <cstdint>
#include <cstring>
#include <string>

#include "common/io/record_writer.hpp"

namespace bem_common {

namespace {

// A real as the report sees it: value = 0.D1D2D3... x 10^exponent, D1 not 0.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits; "0" for zero
  int exponent = 0;
};

// Base 10^9 limbs, least significant first: a float is m x 2^e with m < 2^24
// and -149 <= e <= 104, so m x 5^149 (112 digits) is the largest number needed.
class DecimalInteger {
 public:
  explicit DecimalInteger(std::uint32_t value) {
    limb_[0] = value % limb_base;
    limb_[1] = value / limb_base;
    used_ = limb_[1] ? 2 : 1;
  }
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used_; ++i) {
      const std::uint64_t product = std::uint64_t{limb_[i]} * factor + carry;
      limb_[i] = static_cast<std::uint32_t>(product % limb_base);
      carry = product / limb_base;
    }
    if (carry) limb_[used_++] = static_cast<std::uint32_t>(carry);
  }
  std::string text() const {
    std::string result = std::to_string(limb_[used_ - 1]);
    for (int i = used_ - 2; i >= 0; --i) {
      const std::string part = std::to_string(limb_[i]);
      result.append(9 - part.size(), '0').append(part);
    }
    return result;
  }

 private:
  static constexpr std::uint32_t limb_base = 1000000000;
  std::uint32_t limb_[16] = {};
  int used_ = 1;
};

// The first 16 significant digits of the exact value (cut, not rounded),
// trailing zeros removed.
DecimalDigits decimal_digits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint32_t biased_exponent = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  DecimalDigits result;
  if (biased_exponent == 0 && fraction == 0) {  // zero of either sign
    result.digits = "0";
    return result;
  }
  result.negative = (bits >> 31) != 0;
  const std::uint32_t mantissa = biased_exponent ? (fraction | 0x800000) : fraction;
  const int binary_exponent = static_cast<int>(biased_exponent ? biased_exponent : 1) - 150;

  // value = mantissa x 2^binary_exponent = integer / 10^scale
  DecimalInteger integer(mantissa);
  int scale = 0;
  if (binary_exponent >= 0) {
    for (int i = 0; i < binary_exponent; ++i) integer.multiply(2);
  } else {
    scale = -binary_exponent;
    for (int i = 0; i < scale; ++i) integer.multiply(5);
  }
  std::string digits = integer.text();
  result.exponent = static_cast<int>(digits.size()) - scale;
  if (digits.size() > 16) digits.resize(16);
  digits.erase(digits.find_last_not_of('0') + 1);
  result.digits = digits;
  return result;
}

// Rounds to n significant digits, halves away from zero.
void round_to(DecimalDigits& number, int n) {
  std::string& digits = number.digits;
  if (static_cast<int>(digits.size()) <= n) return;
  const bool up = digits[n] >= '5';
  digits.resize(n);
  if (!up) {
    if (digits.empty()) number.negative = false;  // nothing left to carry a sign
    return;
  }
  int i = n - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i >= 0) {
    ++digits[i];
  } else {  // all nines (or no digit at all): the carry makes a new leading 1
    digits.insert(digits.begin(), '1');
    ++number.exponent;
  }
}

// The digit at a position of the rounded string; positions past its end show 0.
char digit_at(const DecimalDigits& number, int position) {
  if (position < 0 || position >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[position];
}

std::string right_justified(const std::string& field, int width) {
  if (static_cast<int>(field.size()) > width) return std::string(width, '*');
  return std::string(width - field.size(), ' ') + field;
}

bool is_finite(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return ((bits >> 23) & 0xFF) != 0xFF;
}

constexpr int max_significant_digits = 7;

}  // namespace

std::string edit_integer(std::int32_t value, int width) {
  return right_justified(std::to_string(value), width);
}

std::string edit_exponent(float value, int width, int digits) {
  // The programs never hold an infinite or undefined value; show it as a full field.
  if (!is_finite(value)) return std::string(width, '*');
  DecimalDigits number = decimal_digits(value);
  round_to(number, digits < max_significant_digits ? digits : max_significant_digits);
  std::string field = number.negative ? "-." : ".";
  for (int position = 0; position < digits; ++position) field += digit_at(number, position);
  const int magnitude = number.exponent < 0 ? -number.exponent : number.exponent;
  field += number.exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) field += '0';
  field += std::to_string(magnitude);
  return right_justified(field, width);
}

std::string edit_fixed(float value, int width, int digits) {
  if (!is_finite(value)) return std::string(width, '*');
  DecimalDigits number = decimal_digits(value);
  if (number.exponent < -digits) {  // below the last decimal place
    return right_justified((digits == 0 ? "0." : ".") + std::string(digits, '0'), width);
  }
  const int wanted = digits + number.exponent;
  round_to(number, wanted < max_significant_digits ? wanted : max_significant_digits);
  const int point = number.exponent;  // digit positions in front of the point
  std::string field = number.negative ? "-" : "";
  for (int position = 0; position < point; ++position) field += digit_at(number, position);
  if (point <= 0 && digits == 0) field += '0';  // nothing else would stand around the point
  field += '.';
  for (int decimal = 0; decimal < digits; ++decimal) field += digit_at(number, point + decimal);
  return right_justified(field, width);
}

}  // namespace bem_common
