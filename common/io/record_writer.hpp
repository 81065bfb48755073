#pragma once
// RecordWriter: every line the programs put out goes through write_formatted,
// with a layout written in the report notation, e.g.
//
//     const FormatSpec coordinates_line = layout("(2X, I3, 2(2X, E14.5))");
//     write_formatted(output_unit, coordinates_line, {i, extreme_x[i], extreme_y[i]});
//
// On a file every record ends with CR LF; on the console the first character of a
// record is line control (see console_line.hpp).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bem_common {

struct EditDescriptor {
  enum class Kind { literal, skip, integer, exponent, fixed, text, record_end, group_start, group_end };
  Kind kind;
  std::string literal_text;  // literal
  int count = 0;             // n of nX, k of a group start
  int width = 0;             // w of Iw, Ew.d, Fw.d
  int digits = 0;            // d of Ew.d, Fw.d
};

struct FormatSpec {
  std::vector<EditDescriptor> items;
  std::size_t reversion_point = 0;  // group start of the last top-level group, else 0
};

// Turns a layout in the report notation, such as (2X, I3, 2(2X, E14.5)) or
// (" ", 79("*")), into a FormatSpec.  A malformed layout is a programming error
// and throws std::invalid_argument naming the column.
FormatSpec layout(std::string_view notation);

// One value of a line: a 32-bit integer, a 32-bit real or a text.
class FieldValue {
 public:
  enum class Kind { integer, real, text };
  FieldValue(std::int32_t value) : kind_(Kind::integer), integer_(value) {}
  FieldValue(float value) : kind_(Kind::real), real_(value) {}
  FieldValue(std::string value) : kind_(Kind::text), text_(std::move(value)) {}
  FieldValue(const char* value) : kind_(Kind::text), text_(value) {}
  FieldValue(double) = delete;       // store as float first: the programs print stored values
  FieldValue(long double) = delete;

  Kind kind() const { return kind_; }
  std::int32_t integer() const { return integer_; }
  float real() const { return real_; }
  const std::string& text() const { return text_; }

 private:
  Kind kind_;
  std::int32_t integer_ = 0;
  float real_ = 0.0f;
  std::string text_;
};

// Writes the records of one layout with its values to a unit (console_unit,
// unit 0 or an open file unit) and ends the last record.
void write_formatted(int unit, const FormatSpec& format, const std::vector<FieldValue>& values);
void write_formatted(int unit, const FormatSpec& format, std::initializer_list<FieldValue> values = {});

// Field editing, exposed for tests and for callers that build a line by hand.
std::string edit_integer(std::int32_t value, int width);          // Iw
std::string edit_exponent(float value, int width, int digits);    // Ew.d
std::string edit_fixed(float value, int width, int digits);       // Fw.d

// (" ", 79("*")): opens the data echo and the results and closes every report.
extern const FormatSpec rule_line;

}  // namespace bem_common
