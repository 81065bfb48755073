// Writing a layout walks it with the values of one line (or block of lines),
// edits each value into its field and ends the records, on a file with CR LF and
// on the console through its line control.
#include <cstddef>
#include <string>
#include <vector>

#include "common/io/console_line.hpp"
#include "common/io/failure_exits.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"

namespace bem_common {

namespace {

using Kind = EditDescriptor::Kind;

bool is_value_item(Kind kind) {
  return kind == Kind::integer || kind == Kind::exponent || kind == Kind::fixed || kind == Kind::text;
}

// A value that the layout cannot edit ends the run; the number tells its kind.
[[noreturn]] void refuse_field_value(int unit, const FieldValue& value) {
  switch (value.kind()) {
    case FieldValue::Kind::integer:
      fatal_io_error(6207, IoStatement::write, unit_file_name(unit),
                     "integer value where the layout has no integer field");
    case FieldValue::Kind::real:
      fatal_io_error(6206, IoStatement::write, unit_file_name(unit),
                     "real value where the layout has no real field");
    case FieldValue::Kind::text:
      break;
  }
  fatal_io_error(6205, IoStatement::write, unit_file_name(unit),
                 "text value where the layout has no text field");
}

class LayoutWalk {
 public:
  LayoutWalk(int unit, const FormatSpec& format) : unit_(unit), format_(format) {}

  void write(const FieldValue* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const EditDescriptor& item = *advance_to_value_item(&values[i]);
      append(edit(item, values[i]));
      ++position_;
    }
    // Literals after the last value are written up to the next value item;
    // blanks still owed there are not.
    advance_to_value_item(nullptr);
    pending_blanks_ = 0;
    end_record();
  }

 private:
  struct OpenGroup {
    std::size_t first_item;
    int count_left;
  };

  // Acts on control items from the current position up to the next value item.
  // With no value left to write it stops at the end of the layout (nullptr).
  const EditDescriptor* advance_to_value_item(const FieldValue* value) {
    for (;;) {
      if (position_ == format_.items.size()) {
        if (!value) return nullptr;
        // Without a value item after the reversion point the layout would run forever.
        if (!has_value_item_from(format_.reversion_point)) refuse_field_value(unit_, *value);
        pending_blanks_ = 0;
        end_record();
        groups_.clear();
        position_ = format_.reversion_point;
        continue;
      }
      const EditDescriptor& item = format_.items[position_];
      switch (item.kind) {
        case Kind::literal:
          append(item.literal_text);
          ++position_;
          break;
        case Kind::skip:
          pending_blanks_ += item.count;
          ++position_;
          break;
        case Kind::record_end:
          pending_blanks_ = 0;
          end_record();
          ++position_;
          break;
        case Kind::group_start:
          groups_.push_back({position_ + 1, item.count});
          ++position_;
          break;
        case Kind::group_end:
          if (!groups_.empty() && --groups_.back().count_left > 0) {
            position_ = groups_.back().first_item;
          } else {
            if (!groups_.empty()) groups_.pop_back();
            ++position_;
          }
          break;
        default:
          return &item;
      }
    }
  }

  bool has_value_item_from(std::size_t first) const {
    for (std::size_t i = first; i < format_.items.size(); ++i) {
      if (is_value_item(format_.items[i].kind)) return true;
    }
    return false;
  }

  std::string edit(const EditDescriptor& item, const FieldValue& value) const {
    const FieldValue::Kind expected = item.kind == Kind::integer ? FieldValue::Kind::integer
                                      : item.kind == Kind::text  ? FieldValue::Kind::text
                                                                 : FieldValue::Kind::real;
    if (value.kind() != expected) refuse_field_value(unit_, value);
    switch (item.kind) {
      case Kind::integer: return edit_integer(value.integer(), item.width);
      case Kind::exponent: return edit_exponent(value.real(), item.width, item.digits);
      case Kind::fixed: return edit_fixed(value.real(), item.width, item.digits);
      default: return value.text();
    }
  }

  void append(const std::string& characters) {
    record_.append(static_cast<std::size_t>(pending_blanks_), ' ');
    pending_blanks_ = 0;
    record_ += characters;
  }

  void end_record() {
    if (unit_ == console_unit) {
      write_console_record(record_);
    } else {
      record_ += "\r\n";
      write_bytes(unit_, record_);
    }
    record_.clear();
  }

  const int unit_;
  const FormatSpec& format_;
  std::string record_;
  std::int32_t pending_blanks_ = 0;
  std::size_t position_ = 0;
  std::vector<OpenGroup> groups_;
};

}  // namespace

void write_formatted(int unit, const FormatSpec& format, const std::vector<FieldValue>& values) {
  LayoutWalk(unit, format).write(values.data(), values.size());
}

void write_formatted(int unit, const FormatSpec& format, std::initializer_list<FieldValue> values) {
  LayoutWalk(unit, format).write(values.begin(), values.size());
}

}  // namespace bem_common
