// Reading lists and texts from a problem file (and from the console): values,
// nulls, repeats, the slash, record ends, and where the next read begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/io/console_line.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"
#include "common/io/units_test_hooks.hpp"

namespace {

using bem_common::ListRead;
using bem_common::read_list;
using bem_common::read_text;

constexpr int problem_unit = 5;
constexpr int console = bem_common::console_unit;
constexpr double unchanged = -99.0;  // every item starts with this value

class ListReaderTest : public testing::Test {
 protected:
  void SetUp() override { bem_common::reset_units(); }
  void TearDown() override { bem_common::reset_units(); }
  static void problem_file(const std::string& content) {
    bem_common::connect_input_text(problem_unit, content, "prob.dat");
  }
};

struct ListCase {
  std::string input;
  const char* kinds;              // I for an integer item, R for a real item
  std::vector<double> expected;   // per item; `unchanged` where it keeps its value
  const char* next_record;        // what the next read finds, or nullptr
};

const ListCase list_cases[] = {
    // separators: blanks, tabs, a comma with blanks around it, a record end
    {"3 4.5\nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"3,4.5\nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"3 , 4.5\nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"3\t,\t4.5\nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"3\n4.5\nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"  3   4.5  \nNEXT\n", "IR", {3, 4.5}, "NEXT"},
    {"\n\n   \n3 4\nNEXT\n", "II", {3, 4}, "NEXT"},  // empty records are passed over
    {"1,\n2\nNEXT\n", "II", {1, 2}, "NEXT"},
    {"3\n,7\nNEXT\n", "II", {3, 7}, "NEXT"},  // the record end is a blank the comma joins
    // null values
    {"3,,7\nNEXT\n", "III", {3, unchanged, 7}, "NEXT"},
    {"3 , , 7\nNEXT\n", "III", {3, unchanged, 7}, "NEXT"},
    {",7\nNEXT\n", "II", {unchanged, 7}, "NEXT"},
    {" ,7\nNEXT\n", "II", {unchanged, 7}, "NEXT"},
    {"1 ,\n,2\nNEXT\n", "II", {1, unchanged}, "NEXT"},
    // repeat counts
    {"3*2.5 9\nNEXT\n", "RRRR", {2.5, 2.5, 2.5, 9}, "NEXT"},
    {"2*,7\nNEXT\n", "III", {unchanged, unchanged, 7}, "NEXT"},
    {"2* 7\nNEXT\n", "III", {unchanged, unchanged, 7}, "NEXT"},
    {"1* 7\nNEXT\n", "II", {unchanged, 7}, "NEXT"},
    {"2*3 4\nNEXT\n", "IRR", {3, 3, 4}, "NEXT"},  // the repeated text is converted per item
    {"1 2*\nNEXT\n", "III", {1, unchanged, unchanged}, "NEXT"},
    {"2*\n5\nNEXT\n", "II", {unchanged, unchanged}, "5"},
    {"3*1 2\nNEXT\n", "II", {1, 1}, "NEXT"},  // a repeat still owed is dropped
    {"2*\n", "II", {unchanged, unchanged}, nullptr},
    // the slash
    {"1 2 /\nNEXT\n", "IIII", {1, 2, unchanged, unchanged}, "NEXT"},
    {"2*5/\nNEXT\n", "III", {5, 5, unchanged}, "NEXT"},
    {"7/ 8 9\nNEXT\n", "II", {7, unchanged}, "NEXT"},
    {"/\nNEXT\n", "IR", {unchanged, unchanged}, "NEXT"},
    {"1\n/\nNEXT\n", "II", {1, unchanged}, "NEXT"},
    // the rest of the last record is skipped
    {"1 2 3\nNEXT\n", "II", {1, 2}, "NEXT"},
    {"1 2\nNEXT\n", "II", {1, 2}, "NEXT"},
    {"1\n2\nNEXT\n", "II", {1, 2}, "NEXT"},
    // record ends: CR LF, data after a CR, a last line without LF, Ctrl-Z at the end
    {"1 2\r\nNEXT\r\n", "II", {1, 2}, "NEXT"},
    {"1\r\n\r\n2\r\nNEXT\r\n", "II", {1, 2}, "NEXT"},
    {"1 2\rjunk\n3\nNEXT\n", "III", {1, 2, 3}, "NEXT"},
    {"1 2", "II", {1, 2}, nullptr},
    {"1 2\x1a", "II", {1, 2}, nullptr},
    {std::string("1 2\n\x1a\x1a\0", 7), "II", {1, 2}, nullptr},
    // number forms inside a list
    {"16#1F,#ff -2#11\n", "III", {31, 255, -3}, nullptr},
    {"5 1.5E3 1.5+3 .5 -0.25D1\n", "RRRRR", {5, 1500, 1500, 0.5, -2.5}, nullptr},
};

TEST_F(ListReaderTest, ValuesNullsRepeatsAndWhereTheNextReadBegins) {
  for (const ListCase& c : list_cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    bem_common::reset_units();
    problem_file(c.input);
    std::int32_t integers[8];
    float reals[8];
    const std::string kinds = c.kinds;
    {
      ListRead list(problem_unit);
      for (std::size_t i = 0; i < kinds.size(); ++i) {
        integers[i] = static_cast<std::int32_t>(unchanged);
        reals[i] = static_cast<float>(unchanged);
        if (kinds[i] == 'I') list >> integers[i];
        else list >> reals[i];
      }
      list.end();
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == 'I') {
        EXPECT_EQ(integers[i], static_cast<std::int32_t>(c.expected[i])) << "item " << i + 1;
      } else {
        EXPECT_EQ(reals[i], static_cast<float>(c.expected[i])) << "item " << i + 1;
      }
    }
    if (c.next_record) {
      std::string next = c.next_record;
      next.resize(4, ' ');
      EXPECT_EQ(read_text(problem_unit, 4), next);
    }
  }
}

// One program reads a count and then that many values, all in one list.
TEST_F(ListReaderTest, ListReadInPortionsTakesALaterCountFromAnEarlierValue) {
  problem_file("8 0 3\n10 20\n 30 99\nNEXT\n");
  std::int32_t node_count = 0, internal_point_count = -1, boundary_count = 0;
  std::int32_t last_node[5] = {0, 0, 0, 0, 0};
  ListRead counts(problem_unit);
  counts >> node_count >> internal_point_count;
  counts >> boundary_count;
  for (int k = 0; k < boundary_count; ++k) counts >> last_node[k];
  counts.end();
  EXPECT_EQ(node_count, 8);
  EXPECT_EQ(internal_point_count, 0);
  EXPECT_EQ(boundary_count, 3);
  EXPECT_EQ(last_node[0], 10);
  EXPECT_EQ(last_node[1], 20);
  EXPECT_EQ(last_node[2], 30);
  EXPECT_EQ(last_node[3], 0);
  EXPECT_EQ(read_text(problem_unit, 4), "NEXT");
}

TEST_F(ListReaderTest, EveryListStartsOnANewRecord) {
  problem_file("1 2.5 extra\n0 7.5\n3 4\n");
  std::int32_t code = -1;
  float value = 0.0f;
  read_list(problem_unit, code, value);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(value, 2.5f);
  read_list(problem_unit, code, value);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(value, 7.5f);
  std::int32_t a = 0, b = 0;
  read_list(problem_unit, a, b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
}

TEST_F(ListReaderTest, ListWithoutItemsTakesOneRecord) {
  problem_file("9 9\n\n5\n");
  read_list(problem_unit);  // takes "9 9"
  read_list(problem_unit);  // takes the empty record
  std::int32_t a = 0;
  read_list(problem_unit, a);
  EXPECT_EQ(a, 5);
}

TEST_F(ListReaderTest, ListEndedByItsDestructorSkipsTheRestOfItsRecord) {
  problem_file("1 2 3\nNEXT\n");
  std::int32_t a = 0;
  { ListRead list(problem_unit); list >> a; }
  EXPECT_EQ(a, 1);
  EXPECT_EQ(read_text(problem_unit, 4), "NEXT");
}

struct TextCase {
  std::string input;
  int length;
  std::string expected;
  const char* next_record;
};

const TextCase text_cases[] = {
    {"A TITLE\nNEXT\n", 80, "A TITLE" + std::string(73, ' '), "NEXT"},
    {"A TITLE\r\nNEXT\r\n", 80, "A TITLE" + std::string(73, ' '), "NEXT"},
    {"A TITLE\rhidden\nNEXT\n", 80, "A TITLE" + std::string(73, ' '), "NEXT"},
    {std::string(85, 'T') + "\nNEXT\n", 80, std::string(80, 'T'), "NEXT"},
    {std::string(80, 'T') + "\nNEXT\n", 80, std::string(80, 'T'), "NEXT"},
    {std::string(80, 'T') + "\r\nNEXT\n", 80, std::string(80, 'T'), "NEXT"},
    {"\t lead, 1 / 2 *\nNEXT\n", 16, "\t lead, 1 / 2 * ", "NEXT"},  // an ordinary text
    {"\nNEXT\n", 80, std::string(80, ' '), "NEXT"},
    {"LAST LINE", 10, "LAST LINE ", nullptr},
    {"results.txt\nNEXT\n", 10, "results.tx", "NEXT"},
};

TEST_F(ListReaderTest, TextIsTheFirstCharactersOfTheNextRecordPaddedWithBlanks) {
  for (const TextCase& c : text_cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    bem_common::reset_units();
    problem_file(c.input);
    EXPECT_EQ(read_text(problem_unit, c.length), c.expected);
    if (c.next_record) {
      EXPECT_EQ(read_text(problem_unit, 4), c.next_record);
    }
  }
}

TEST_F(ListReaderTest, ConsoleAnswersAreLinesOfStandardInput) {
  bem_common::pretend_console_terminal(0);
  bem_common::connect_input_text(console, "results.txt\n\n  12 , 3.5 junk\nnext\n", "");
  EXPECT_EQ(read_text(console, 10), "results.tx");
  EXPECT_EQ(read_text(console, 10), std::string(10, ' '));
  std::int32_t count = 0;
  float value = 0.0f;
  read_list(console, count, value);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(value, 3.5f);
  EXPECT_EQ(read_text(console, 10), "next      ");
}

TEST_F(ListReaderTest, TypedAnswerUsesItsOwnLineAndDropsTheRest) {
  bem_common::pretend_console_terminal(1);
  const std::string longest_line(130, 'x');
  bem_common::connect_input_text(
      console, "p.dat junk\r\n" + longest_line + "\n" + longest_line + "\r\n7 8 9\nlast\n", "");
  EXPECT_EQ(read_text(console, 10), "p.dat junk");
  EXPECT_EQ(read_text(console, 10), "xxxxxxxxxx");
  EXPECT_EQ(read_text(console, 10), "xxxxxxxxxx");
  std::int32_t a = 0, b = 0;
  read_list(console, a, b);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(read_text(console, 10), "last      ");
}

// With both standard streams on a terminal the prompt line is ended before the
// answer is typed; redirected, the open line is left for the next record to end.
TEST_F(ListReaderTest, ConsoleReadEndsTheOpenPromptLineOnlyOnATerminal) {
  for (int terminal : {1, 0}) {
    SCOPED_TRACE(terminal ? "terminal" : "redirected");
    bem_common::reset_units();
    bem_common::pretend_console_terminal(terminal);
    std::string shown;
    bem_common::capture_console_output(&shown);
    bem_common::connect_input_text(console, "a.dat\n", "");
    bem_common::write_formatted(console, bem_common::layout("(A)"), {" PROMPT"});
    EXPECT_TRUE(bem_common::console_line_open());
    EXPECT_EQ(read_text(console, 10), "a.dat     ");
    EXPECT_EQ(shown, terminal ? "PROMPT\r\n" : "PROMPT");
    EXPECT_EQ(bem_common::console_line_open(), terminal == 0);
    bem_common::capture_console_output(nullptr);
  }
}

}  // namespace
