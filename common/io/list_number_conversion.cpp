#include "common/io/list_number_conversion.hpp"

#include <cstdio>
#include <cstdlib>

namespace bem_common {
namespace {

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// 0-9, then A-Z or a-z for 10 to 35; -1 for anything else.
int radix_digit_value(char c) {
  if (is_decimal_digit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

template <class Value>
Conversion<Value> refused(int number, const char* reason) {
  Conversion<Value> result;
  result.failure_number = number;
  result.reason = reason;
  return result;
}

template <class Value>
Conversion<Value> accepted(Value value) {
  Conversion<Value> result;
  result.value = value;
  return result;
}

constexpr std::uint64_t decimal_integer_limit = 1ULL << 31;   // 2^31 is refused
constexpr std::uint64_t radix_pattern_limit = 0xFFFFFFFFULL;  // all 32 bits may be used

// The largest float, and one step of the double beyond it: a double up to this
// still rounds to the largest float; anything above is out of range.
constexpr double largest_accepted_real = 0x1.fffffe0000001p+127;

// Exponents are clamped here while they are accumulated; far beyond any range.
constexpr std::int64_t exponent_clamp = 1000000000;

// Decimal exponents p (value = 0.D1D2... x 10^p) beyond these need no strtod:
// above, the value exceeds every float; below, it is zero even as a double.
constexpr std::int64_t highest_decimal_exponent = 39;
constexpr std::int64_t lowest_decimal_exponent = -400;

constexpr int significant_digit_count = 18;
constexpr std::size_t longest_real_text = 100;

}  // namespace

Conversion<std::int32_t> convert_integer(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  std::uint64_t value = 0;
  bool decimal_digits_seen = false;
  while (pos < text.size() && is_decimal_digit(text[pos])) {
    value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    if (value >= decimal_integer_limit) return refused<std::int32_t>(6100, "integer too large");
    decimal_digits_seen = true;
    ++pos;
  }

  if (pos < text.size() && text[pos] == '#') {
    std::uint64_t base = decimal_digits_seen && value != 0 ? value : 16;
    if (base < 2 || base > 36) return refused<std::int32_t>(6303, "radix base outside 2 to 36");
    ++pos;
    value = 0;
    for (; pos < text.size(); ++pos) {
      if (text[pos] == '#') return refused<std::int32_t>(6302, "second # in a radix integer");
      int digit = radix_digit_value(text[pos]);
      if (digit < 0 || static_cast<std::uint64_t>(digit) >= base)
        return refused<std::int32_t>(6101, "digit not valid in this radix");
      value = value * base + static_cast<std::uint64_t>(digit);
      if (value > radix_pattern_limit) return refused<std::int32_t>(6100, "integer too large");
    }
  } else if (pos < text.size()) {
    return refused<std::int32_t>(6101, "integer written with a character that does not belong to it");
  }

  // The radix form gives a 32-bit pattern; negation wraps like the pattern does.
  std::uint32_t pattern = static_cast<std::uint32_t>(value);
  if (negative) pattern = 0u - pattern;
  return accepted(static_cast<std::int32_t>(pattern));
}

Conversion<float> convert_real(std::string_view text) {
  if (text.size() > longest_real_text)
    return refused<float>(6103, "real value of more than 100 characters");

  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // Mantissa: the significant digits, and where the point stands relative to them.
  char digits[significant_digit_count + 1];
  int digit_count = 0;
  bool any_digit = false;
  bool point_seen = false;
  bool significant_seen = false;
  std::int64_t digits_before_point = 0;  // from the first significant digit on
  std::int64_t zeros_after_point = 0;    // between the point and the first significant digit
  for (; pos < text.size(); ++pos) {
    char c = text[pos];
    if (c == '.') {
      if (point_seen) {
        if (!any_digit) return refused<float>(6102, "second decimal point in a real value");
        break;  // left over: refused below
      }
      point_seen = true;
      continue;
    }
    if (!is_decimal_digit(c)) break;
    any_digit = true;
    if (!significant_seen && c == '0') {
      if (point_seen) ++zeros_after_point;
      continue;
    }
    significant_seen = true;
    if (digit_count < significant_digit_count) digits[digit_count++] = c;
    if (!point_seen) ++digits_before_point;
  }

  std::int64_t exponent = 0;
  if (pos < text.size()) {
    char c = text[pos];
    bool exponent_negative = false;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++pos;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        exponent_negative = text[pos] == '-';
        ++pos;
      }
    } else if (c == '+' || c == '-') {
      exponent_negative = c == '-';
      ++pos;
    } else {
      return refused<float>(6103, "real value that is not a number");
    }
    if (pos >= text.size() || !is_decimal_digit(text[pos]))
      return refused<float>(6103, "exponent without digits");
    for (; pos < text.size() && is_decimal_digit(text[pos]); ++pos) {
      if (exponent < exponent_clamp) exponent = exponent * 10 + (text[pos] - '0');
    }
    if (pos < text.size()) return refused<float>(6103, "real value that is not a number");
    if (exponent_negative) exponent = -exponent;
  }

  if (!significant_seen) return accepted(0.0f);  // no digit, or only zeros: +0.0

  std::int64_t decimal_exponent =
      (digits_before_point > 0 ? digits_before_point : -zeros_after_point) + exponent;
  if (decimal_exponent > highest_decimal_exponent)
    return refused<float>(6104, "real value beyond the largest 32-bit real");
  if (decimal_exponent < lowest_decimal_exponent) return accepted(0.0f);

  // The digits as an integer times a power of ten, correctly rounded to a double.
  char cleaned[significant_digit_count + 16];
  std::snprintf(cleaned, sizeof cleaned, "%.*se%lld", digit_count, digits,
                static_cast<long long>(decimal_exponent - digit_count));
  double magnitude = std::strtod(cleaned, nullptr);
  if (magnitude > largest_accepted_real)
    return refused<float>(6104, "real value beyond the largest 32-bit real");

  float value = static_cast<float>(magnitude);
  if (value == 0.0f) return accepted(0.0f);  // too small for a float: +0.0
  return accepted(negative ? -value : value);
}

}  // namespace bem_common
