// Turns a layout written in the report notation into a FormatSpec, so that each
// program writes its layouts in that notation, field by field.
#include <cctype>
#include <stdexcept>
#include <string>

#include "common/io/record_writer.hpp"

namespace bem_common {

namespace {

using Kind = EditDescriptor::Kind;

// A recursive-descent parser: parse_list hands each item to parse_item, and a group leads back
// into parse_list. at_ stands on the first character not yet consumed. Nesting ends up flat, since
// a group becomes a start and an end item around its contents in the one list of format_.
class LayoutParser {
 public:
  explicit LayoutParser(std::string_view notation) : text_(notation) {}

  FormatSpec parse() {
    skip_blanks();
    expect('(');
    parse_list(true);
    skip_blanks();
    if (at_ < text_.size()) fail("text after the closing parenthesis");
    // Moves the result out, so one object parses one layout only.
    return std::move(format_);
  }

 private:
  // Items up to the closing parenthesis of the list (consumed).  Items are
  // separated by commas; a slash needs no comma on either side.
  void parse_list(bool top_level) {
    // What came just before decides what may follow: (I3/I4) passes, while (I3 I4), (,I3) and
    // (I3,) fail. An empty list is accepted.
    enum class After { start, item, comma, slash } after = After::start;
    for (;;) {
      skip_blanks();
      if (at_ >= text_.size()) fail("closing parenthesis missing");
      const char c = peek();
      if (c == ')') {
        if (after == After::comma) fail("item expected after the comma");
        ++at_;
        return;
      }
      if (c == '/') {
        ++at_;
        add(Kind::record_end);
        after = After::slash;
      } else if (c == ',') {
        if (after != After::item && after != After::slash) fail("item expected before the comma");
        ++at_;
        after = After::comma;
      } else {
        if (after == After::item) fail("comma expected between items");
        parse_item(top_level);
        after = After::item;
      }
    }
  }

  void parse_item(bool top_level) {
    const char c = peek();
    if (c == '"') return parse_literal();
    if (c == '(') {
      ++at_;
      return parse_group(1, top_level);
    }
    // A leading number is a count for X or a group only: 3X becomes one skip item with count 3,
    // and a repeated field has to be written as a group, 2(I3) and not 2I3.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      const int count = parse_number();
      if (count < 1) fail("a count must be at least 1");
      skip_blanks();
      const char next = upper(peek());
      if (next != 'X' && next != '(') fail("X or a group expected after a count");
      ++at_;
      if (next == 'X') return add(Kind::skip, count);
      return parse_group(count, top_level);
    }
    const char letter = upper(c);
    ++at_;
    switch (letter) {
      case 'I': return add_value(Kind::integer, parse_width(), 0);
      case 'E':
      case 'F': {
        const int width = parse_width();
        expect('.');
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("digits expected after the point");
        return add_value(letter == 'E' ? Kind::exponent : Kind::fixed, width, parse_number());
      }
      case 'A': return add(Kind::text);
      // Steps back onto the letter so that the reported column is its own: (Q) fails at column 2.
      default: --at_; fail("unknown item");
    }
  }

  void parse_literal() {
    ++at_;  // opening quote
    std::string literal;
    for (;;) {
      if (at_ >= text_.size()) fail("literal without its closing quote");
      const char c = text_[at_++];
      if (c == '"') {
        // A quote directly followed by another continues the literal, so "a""b" yields a"b. Blanks
        // inside the quotes are kept.
        if (peek() != '"') break;
        ++at_;  // a doubled quote stands for one quote character
      }
      literal += c;
    }
    EditDescriptor item;
    item.kind = Kind::literal;
    item.literal_text = std::move(literal);
    format_.items.push_back(std::move(item));
  }

  // The opening parenthesis is already consumed. Only groups directly in the outer list move the
  // reversion point; in (2X, I3, 2(2X, E14.5)) it becomes 2, the index of the group start, so a
  // restart repeats the group with its full count.
  void parse_group(int count, bool top_level) {
    // Values left over restart the layout at the last group of the outer list.
    if (top_level) format_.reversion_point = format_.items.size();
    add(Kind::group_start, count);
    parse_list(false);
    add(Kind::group_end);
  }

  int parse_width() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("field width expected");
    const int width = parse_number();
    if (width < 1) fail("a field width must be at least 1");
    return width;
  }

  // Gives 0 when no digit stands here, which is why callers test for a digit first.
  int parse_number() {
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = value * 10 + (text_[at_++] - '0');
      // Checked after each digit, so value stays far below overflow however long the number is.
      if (value > 100000) fail("number too large");
    }
    return static_cast<int>(value);
  }

  void add(Kind kind, int count = 0) {
    EditDescriptor item;
    item.kind = kind;
    item.count = count;
    format_.items.push_back(std::move(item));
  }

  void add_value(Kind kind, int width, int digits) {
    EditDescriptor item;
    item.kind = kind;
    item.width = width;
    item.digits = digits;
    format_.items.push_back(std::move(item));
  }

  void skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  // The NUL returned at the end matches no digit, letter or punctuation tested for, so callers
  // need no bounds check of their own.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  static char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

  // Blanks before the expected character are allowed, as in E14 .5.
  void expect(char c) {
    skip_blanks();
    if (peek() != c) fail(std::string("'") + c + "' expected");
    ++at_;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument("malformed layout " + std::string(text_) + ": " + what + " at column " +
                                std::to_string(at_ + 1));
  }

  // Only a view: the notation must outlive the parser, but not the FormatSpec, whose literals are
  // copies.
  std::string_view text_;
  std::size_t at_ = 0;
  FormatSpec format_;
};

}  // namespace

FormatSpec layout(std::string_view notation) { return LayoutParser(notation).parse(); }

// Four items: the blank, a group start with count 79, the asterisk and the group end.
const FormatSpec rule_line = layout(R"((" ", 79("*")))");

}  // namespace bem_common
