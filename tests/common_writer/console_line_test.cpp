// The console's line control: the first character of a record decides what is
// written in front of the rest, and a line is left open until something ends it.
#include <gtest/gtest.h>

#include <string>

#include "common/io/console_line.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"
#include "common/io/units_test_hooks.hpp"

namespace {

using bem_common::console_line_open;
using bem_common::console_unit;
using bem_common::end_console_line;
using bem_common::layout;
using bem_common::write_formatted;

class ConsoleLines : public testing::Test {
 protected:
  void SetUp() override {
    bem_common::reset_units();  // no line open, as at the start of a run
    bem_common::capture_console_output(&shown_);
  }
  void TearDown() override { bem_common::reset_units(); }
  void show(const std::string& record) { write_formatted(console_unit, text_line_, {record}); }
  std::string taken() {
    std::string bytes;
    bytes.swap(shown_);
    return bytes;
  }

  const bem_common::FormatSpec text_line_ = layout("(A)");
  std::string shown_;
};

TEST_F(ConsoleLines, FirstRecordShowsAtTheCursorAndStaysOpen) {
  show(" NAME OF INPUT FILE (MAX. 10 CHART.)");
  EXPECT_EQ(taken(), "NAME OF INPUT FILE (MAX. 10 CHART.)");
  EXPECT_TRUE(console_line_open());
  end_console_line();
  EXPECT_EQ(taken(), "\r\n");
  EXPECT_FALSE(console_line_open());
  end_console_line();  // nothing open: nothing written
  EXPECT_EQ(taken(), "");
}

TEST_F(ConsoleLines, FirstCharacterIsLineControl) {
  struct Case {
    bool line_open;
    const char* record;
    const char* bytes;
  };
  const Case cases[] = {
      {false, " TEXT", "TEXT"},
      {true, " TEXT", "\r\nTEXT"},
      {false, "0TEXT", "\r\nTEXT"},
      {true, "0TEXT", "\r\n\r\nTEXT"},  // one empty line between
      {false, "1TEXT", "\r\n\f\b \rTEXT"},
      {true, "1TEXT", "\r\n\f\b \rTEXT"},
      {false, "+TEXT", "\rTEXT"},
      {true, "+TEXT", "\rTEXT"},  // overwrites the open line
      {false, "XTEXT", "TEXT"},
      {true, "XTEXT", "\r\nTEXT"},
      {true, "", "\r\n"},  // an empty record is a record of one blank
  };
  for (const Case& c : cases) {
    bem_common::console_line_ended_by_read();
    if (c.line_open) show(" ");
    taken();
    show(c.record);
    EXPECT_EQ(taken(), c.bytes) << (c.line_open ? "open, " : "ended, ") << '"' << c.record << '"';
    EXPECT_TRUE(console_line_open());
  }
}

TEST_F(ConsoleLines, RecordsOfOneCallAndTheRuleLine) {
  write_formatted(console_unit, layout(R"((" A"/" B"))"));
  EXPECT_EQ(taken(), "A\r\nB");
  write_formatted(console_unit, bem_common::rule_line);
  EXPECT_EQ(taken(), "\r\n" + std::string(79, '*'));
  write_formatted(0, layout(R"((" **** SINGULARITY IN ROW", I5))"), {7});  // unit 0 is the console
  EXPECT_EQ(taken(), "\r\n**** SINGULARITY IN ROW    7");
}

// Two prompts with their answers, then the end of the run, in both modes: with
// both streams terminals the read ends the prompt line, otherwise the next record does.
TEST_F(ConsoleLines, PromptLineIsEndedByTheReadOrByTheNextRecord) {
  struct Mode {
    int terminal;
    const char* first_prompt;
    bool open_after_read;
    const char* second_prompt;
    const char* before_stop;
  };
  const Mode modes[] = {
      {1, "FIRST\r\n", false, "SECOND\r\n", ""},
      {0, "FIRST", true, "\r\nSECOND", "\r\n"},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.terminal ? "terminals" : "redirected");
    bem_common::console_line_ended_by_read();
    bem_common::pretend_console_terminal(mode.terminal);
    bem_common::connect_input_text(console_unit, "p1.dat\nr1.txt\n", "CON");
    show(" FIRST");
    EXPECT_EQ(bem_common::read_text(console_unit, 10), "p1.dat    ");
    EXPECT_EQ(taken(), mode.first_prompt);
    EXPECT_EQ(console_line_open(), mode.open_after_read);
    show(" SECOND");
    EXPECT_EQ(bem_common::read_text(console_unit, 10), "r1.txt    ");
    EXPECT_EQ(taken(), mode.second_prompt);
    end_console_line();  // as before the stop line
    EXPECT_EQ(taken(), mode.before_stop);
  }
}

}  // namespace
