// Records of a layout on a file: fields, skips, literals, slashes, reversion
// and CR LF record ends, written to a report unit held in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/frame/file_opening.hpp"
#include "common/io/units_test_hooks.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"
#include "tests/support/program_run.hpp"

namespace {

using bem_common::FieldValue;
using bem_common::layout;
using bem_common::write_formatted;

constexpr int report_unit = 6;

class ReportRecords : public testing::Test {
 protected:
  void SetUp() override {
    bem_common::reset_units();
    bem_common::connect_output_memory(report_unit, "report.txt");
  }
  void TearDown() override { bem_common::reset_units(); }
  std::string report() { return bem_common::take_memory_output(report_unit); }
};

TEST_F(ReportRecords, RecordsReachTheFileWithCrLf) {
  char directory[] = "/tmp/bem-writer-XXXXXX";
  ASSERT_NE(::mkdtemp(directory), nullptr);
  const std::string path = std::string(directory) + "/r.txt";
  bem_common::reset_units();
  bem_common::open_file(report_unit, path, bem_common::OpenMode::create_new);
  write_formatted(report_unit, bem_common::rule_line);
  write_formatted(report_unit, layout("(2X, I3, F9.3/)"), {12, -0.5f});
  bem_common::close_all_units();
  EXPECT_EQ(bem_test::read_file(path), " " + std::string(79, '*') + "\r\n   12    -.500\r\n\r\n");
  std::remove(path.c_str());
  ::rmdir(directory);
}

TEST_F(ReportRecords, LayoutsGiveTheirRecords) {
  struct Case {
    const char* notation;
    std::vector<FieldValue> values;
    std::string records;
  };
  const std::string title = "PIPE" + std::string(76, ' ');
  const Case cases[] = {
      {"(2X, I3, 2(2X, E14.5))", {3, 1.0f, -2.5f}, "    3      .10000E+01     -.25000E+01\r\n"},
      // values left over: the record ends and the last group is entered again
      {"(2X, I3, 2(2X, E14.5))",
       {1, 1.0f, 2.0f, 3.0f, 4.0f},
       "    1      .10000E+01      .20000E+01\r\n      .30000E+01      .40000E+01\r\n"},
      {"(\"H\", 2(I2))", {1, 2, 3, 4, 5}, "H 1 2\r\n 3 4\r\n 5\r\n"},
      {"(I3)", {1, 2}, "  1\r\n  2\r\n"},  // no group: restart at the first element
      // the literal after the last value is written; the layout stops at the next I3
      {"(2X, \"LAST NODE OF EACH BOUNDARY =\", 5(I3, \",\"))",
       {10, 20},
       "  LAST NODE OF EACH BOUNDARY = 10, 20,\r\n"},
      {"(2X, I3, 4X, \"END\")", {5}, "    5    END\r\n"},  // skips before a literal are written
      {"(2X, I3, 5X)", {7}, "    7\r\n"},                 // trailing skips are not
      {"(I2, 3X/I2)", {1, 2}, " 1\r\n 2\r\n"},             // nor skips before a slash
      {"(2X, \"A\", I3, \"B\")", {}, "  A\r\n"},
      {"(//2X, \"BOUNDARY CONDITIONS\"//2X, \"NODE\")",
       {},
       "\r\n\r\n  BOUNDARY CONDITIONS\r\n\r\n  NODE\r\n"},
      {"(\"X\"/)", {}, "X\r\n\r\n"},  // a final slash leaves one empty record
      {"()", {}, "\r\n"},
      {"(1X, I1, F9.3, E12.5)", {1, 0.5f, -1.0E-10f}, " 1     .500 -.10000E-09\r\n"},
      {"(A)", {title}, title + "\r\n"},  // the whole text, trailing blanks included
  };
  for (const Case& c : cases) {
    write_formatted(report_unit, layout(c.notation), c.values);
    EXPECT_EQ(report(), c.records) << c.notation;
  }
}

TEST_F(ReportRecords, ValueTheLayoutCannotEditEndsTheRun) {
  struct Case {
    const char* notation;
    std::vector<FieldValue> values;
    const char* failure;
  };
  const Case cases[] = {
      {"(E14.5)", {1}, "F6207"},
      {"(F9.3)", {1}, "F6207"},
      {"(I3)", {1.0f}, "F6206"},
      {"(I3)", {"three"}, "F6205"},
      {"(E14.5)", {"x"}, "F6205"},
      {"(A)", {5}, "F6207"},
      {"(\" \", 79(\"*\"))", {1.0f}, "F6206"},  // no value item at all
      {"(I3, 2(\"x\"))", {1, 2}, "F6207"},      // none after the reversion point: no endless loop
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(write_formatted(report_unit, layout(c.notation), c.values), testing::ExitedWithCode(1),
                std::string("run-time error ") + c.failure + ": WRITE\\(report\\.txt\\)")
        << c.notation;
  }
}

}  // namespace
