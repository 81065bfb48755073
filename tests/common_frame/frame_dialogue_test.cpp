// The console dialogue of the frame, through a real process with redirected
// standard streams: prompts, file names, blank answers and the open failures.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/io/input_stream.hpp"
#include "tests/common_frame/probe_request.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"

namespace {

using bem_test::RunRequest;
using bem_test::run_program;

const std::string input_prompt = "NAME OF INPUT FILE (MAX. 10 CHART.)";
const std::string output_prompt = "NAME OF OUTPUT FILE (MAX. 10 CHART.)";
const std::string stop_line = "Stop - Program terminated.\r\n";
const std::string problem = "PROBE TITLE\n0\n";
const std::string rule = bem_test::rule_line() + "\r\n";

// What a complete run of the probe leaves in its report, and what a run that
// fails after the title keeps of it.
const std::string title_echo = rule + bem_test::title_line("PROBE TITLE") + "\r\n";
const std::string complete_report = title_echo + "      .50000E+00\r\n" + rule;

// The probe's number is an integer: a decimal point is a reading fault.
const std::string bad_number_problem = "PROBE TITLE\n1.5\n";

// With standard output redirected, the first prompt stays open, the second
// prompt's blank line control ends it, and the stop line ends the second.
const std::string normal_console =
    input_prompt + "\r\n" + output_prompt + "\r\n" + stop_line;

RunRequest probe(const std::string& answers) { return frame_test::probe_request(problem, answers); }

TEST(FrameDialogue, CompleteRunShowsTwoPromptsAndTheStopLine) {
  const auto run = run_program(probe("p.dat\nr.txt\n"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, normal_console);
  EXPECT_EQ(run.standard_error, "");
  EXPECT_EQ(run.file("r.txt"), complete_report);
}

// Typed answers and command-line arguments that together decide which file the report ends up in.
struct NamingCase {
  const char* label;
  std::string answers;
  std::vector<std::string> arguments;
  std::string report_name;
};

void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.label; }

class FileNaming : public testing::TestWithParam<NamingCase> {};

// Finding the complete report under the expected name also shows that the problem file was found,
// since its title is echoed there.
TEST_P(FileNaming, TheReportGetsTheExpectedName) {
  RunRequest request = probe(GetParam().answers);
  request.arguments = GetParam().arguments;
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.file(GetParam().report_name), complete_report);
}

// Arguments are used up in order by blank answers, not by position: when the first prompt is
// answered, a blank second answer takes argument one. The cut to ten characters applies to typed
// names, so results.txt (11) loses its last letter while the 22-character argument is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Answers, FileNaming,
    testing::Values(
        NamingCase{"ElevenCharactersCutToTen", "p.dat\nresults.txt\n", {}, "results.tx"},
        NamingCase{"LeadingBlanksDropped", "   p.dat\n  r.txt\n", {}, "r.txt"},
        NamingCase{"BothBlankTakeBothArguments", "\n\n", {"p.dat", "r1.txt"}, "r1.txt"},
        NamingCase{"SecondBlankTakesTheFirstArgument", "p.dat\n\n", {"r1.txt"}, "r1.txt"},
        NamingCase{"ArgumentsUnusedWhenAnswered", "p.dat\nr.txt\n", {"x.dat", "y.txt"}, "r.txt"},
        NamingCase{"CtrlZAtTheEndOfRedirectedInputIgnored", "p.dat\nr.txt\x1a\x1a", {}, "r.txt"},
        NamingCase{"LongArgumentNotCutToTen", "\n\n", {"p.dat", "a-long-report-name.txt"},
                   "a-long-report-name.txt"}),
    [](const testing::TestParamInfo<NamingCase>& info) { return std::string(info.param.label); });

// Three lines are blank before p.dat, the one of spaces included, so the request appears three
// times. Unit 5 stands for the problem file in this message.
TEST(FrameDialogue, BlankAnswerWithoutArgumentsAsksAgainUntilANameIsGiven) {
  const auto run = run_program(probe("\n\n   \np.dat\nr.txt\n"));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string ask = "File name missing or blank - please enter file name\r\nUNIT 5? ";
  EXPECT_EQ(run.standard_output,
            input_prompt + "\r\n" + ask + ask + ask + output_prompt + "\r\n" + stop_line);
  EXPECT_EQ(run.file("r.txt"), complete_report);
}

// The stop line follows the request directly, since the name read from redirected input adds no
// line end to the output.
TEST(FrameDialogue, BlankReportNameIsAskedForOnUnitSix) {
  const auto run = run_program(probe("p.dat\n\nr.txt\n"));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_output,
            input_prompt + "\r\n" + output_prompt + "\r\n" +
                "File name missing or blank - please enter file name\r\nUNIT 6? " + stop_line);
}

// The first blank answer takes p.dat and the second takes the argument of spaces. That argument
// counts as used, so x.txt is not tried in its place and the name is read from the console.
TEST(FrameDialogue, BlankArgumentIsNotPassedOverTheNameIsAskedFor) {
  RunRequest request = probe("\n\nr.txt\n");
  request.arguments = {"p.dat", "   ", "x.txt"};
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  // An argument was there, so the open prompt line is not ended before the request.
  EXPECT_EQ(run.standard_output,
            input_prompt + "\r\n" + output_prompt +
                "File name missing or blank - please enter file name\r\nUNIT 6? \r\n" + stop_line);
  EXPECT_EQ(run.file("r.txt"), complete_report);
  EXPECT_FALSE(run.exists("x.txt"));
}

// The end of standard input at the first prompt, or while a blank answer is
// asked for again.
TEST(FrameDialogue, EndOfInputWhileAskingForANameEndsTheRun) {
  for (const std::string answers : {"", "\n"}) {
    const auto run = run_program(probe(answers));
    EXPECT_EQ(run.exit_status, 1) << "answers '" << answers << "'";
    EXPECT_EQ(run.standard_error.rfind("\r\nrun-time error F6501: READ(CON)\r\n- ", 0), 0u)
        << run.standard_error;
  }
}

// Opening a file fails: the run ends with the failure's number and the name
// being opened, before the problem is read; the problem file and a report of
// that name laid before the run keep their content, and no report is created.
struct OpenRefusalCase {
  const char* label;
  std::string answers;
  std::string older_report;  // an r.txt laid before the run ("" for none)
  bool report_write_protected;
  std::string failure;       // number and statement, "F6416: OPEN(nofile.dat)"
  std::string console;
};

void PrintTo(const OpenRefusalCase& c, std::ostream* out) { *out << c.label; }

class OpenRefusal : public testing::TestWithParam<OpenRefusalCase> {};

TEST_P(OpenRefusal, EndsTheRunAndLeavesTheFilesAsTheyWere) {
  const OpenRefusalCase& c = GetParam();
  RunRequest request = probe(c.answers);
  if (!c.older_report.empty()) request.files["r.txt"] = c.older_report;
  if (c.report_write_protected) request.write_protected = {"r.txt"};
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error.rfind("\r\nrun-time error " + c.failure + "\r\n- ", 0), 0u)
      << run.standard_error;
  EXPECT_EQ(run.standard_output, c.console);
  EXPECT_EQ(run.file("p.dat"), problem);
  EXPECT_EQ(run.exists("r.txt"), !c.older_report.empty());
  EXPECT_EQ(run.file("r.txt"), c.older_report);
}

// The second prompt is shown, and left open, once the problem file is open.
const std::string both_prompts = input_prompt + "\r\n" + output_prompt;

INSTANTIATE_TEST_SUITE_P(
    FrameOpen, OpenRefusal,
    testing::Values(
        OpenRefusalCase{"MissingProblemFileEndsBeforeTheSecondPrompt", "nofile.dat\nr.txt\n", "",
                        false, "F6416: OPEN(nofile.dat)", input_prompt},
        OpenRefusalCase{"ExistingReport", "p.dat\nr.txt\n", "an older report\n", false,
                        "F6415: OPEN(r.txt)", both_prompts},
        OpenRefusalCase{"WriteProtectedReportOfThatNameIsAccessRefused", "p.dat\nr.txt\n",
                        "an older report\n", true, "F6414: OPEN(r.txt)", both_prompts},
        OpenRefusalCase{"SameNameForBothFiles", "p.dat\np.dat\n", "", false, "F6413: OPEN(p.dat)",
                        both_prompts},
        OpenRefusalCase{"SameNameInOtherCase", "p.dat\nP.DAT\n", "", false, "F6413: OPEN(P.DAT)",
                        both_prompts}),
    [](const testing::TestParamInfo<OpenRefusalCase>& info) { return std::string(info.param.label); });

// The problem file is only read, so opening it must not ask for write access.
TEST(FrameOpen, WriteProtectedProblemFileIsAccepted) {
  RunRequest request = probe("p.dat\nr.txt\n");
  request.write_protected = {"p.dat"};
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.file("r.txt"), complete_report);
}

TEST(FrameOpen, ClosedStandardErrorNeverReceivesTheProblemFile) {
  RunRequest request = probe("p.dat\nr.txt\n");
  request.files["p.dat"] = bad_number_problem;
  request.standard_error_closed = true;
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.file("p.dat"), bad_number_problem);
  EXPECT_EQ(run.file("r.txt"), title_echo);
}

// A record is read up to longest_input_record bytes; past that the run ends with
// a read fault, soon, whatever the input: an endless device, a long line, or a
// run of NUL bytes (which could be the end of the input until other bytes come).
struct RecordBoundCase {
  const char* label;
  std::string answers;
  std::string problem;  // p.dat
  int exit_status;
  std::string error;
  std::string report;
};

void PrintTo(const RecordBoundCase& c, std::ostream* out) { *out << c.label; }

class RecordBound : public testing::TestWithParam<RecordBoundCase> {};

TEST_P(RecordBound, IsReadUpToTheBoundAndALongerOneEndsTheRunSoon) {
  const RecordBoundCase& c = GetParam();
  RunRequest request = probe(c.answers);
  request.files["p.dat"] = c.problem;
  const auto start = std::chrono::steady_clock::now();
  const auto run = run_program(request);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed.count(), 30.0);
  EXPECT_EQ(run.exit_status, c.exit_status);
  EXPECT_EQ(run.standard_error, c.error);
  EXPECT_EQ(run.file("r.txt"), c.report);
}

const std::size_t bound = bem_common::longest_input_record;
const std::string bound_text = std::to_string(bound);

INSTANTIATE_TEST_SUITE_P(
    Inputs, RecordBound,
    testing::Values(
        RecordBoundCase{"EndlessDeviceOfNulBytes", "/dev/zero\nr.txt\n", problem, 1,
                        "\r\nrun-time error F6500: READ(/dev/zero)\r\n- a record of the file is "
                        "longer than " + bound_text + " bytes, in a run of NUL or Ctrl-Z bytes\r\n",
                        rule},
        RecordBoundCase{"TitleLongerThanTheBound", "p.dat\nr.txt\n",
                        std::string(bound + 1, 'T') + "\n0\n", 1,
                        "\r\nrun-time error F6500: READ(p.dat)\r\n- a record of the file is "
                        "longer than " + bound_text + " bytes\r\n",
                        rule},
        RecordBoundCase{"TitleAsLongAsTheBound", "p.dat\nr.txt\n",
                        std::string(bound, 'T') + "\n0\n", 0, "",
                        rule + std::string(80, 'T') + "\r\n      .50000E+00\r\n" + rule},
        RecordBoundCase{"NulBytesInsideATitleAsLongAsTheBound", "p.dat\nr.txt\n",
                        "PROBE" + std::string(bound - 6, '\0') + "E\n0\n", 0, "",
                        rule + "PROBE" + std::string(75, '\0') + "\r\n      .50000E+00\r\n" + rule},
        RecordBoundCase{"NulBytesPastTheBoundWhereAListIsRead", "p.dat\nr.txt\n",
                        "PROBE TITLE\n" + std::string(bound + 1, '\0'), 1,
                        "\r\nrun-time error F6500: READ(p.dat)\r\n- a record of the file is "
                        "longer than " + bound_text + " bytes, in a run of NUL or Ctrl-Z bytes\r\n",
                        title_echo},
        // after the last list nothing is read
        RecordBoundCase{"NulBytesPastTheBoundAfterTheLastList", "p.dat\nr.txt\n",
                        problem + std::string(bound + 1, '\0'), 0, "", complete_report},
        RecordBoundCase{"NulBytesOnStandardInput", "p.dat\n" + std::string(bound + 1, '\0'),
                        problem, 1,
                        "\r\nrun-time error F6500: READ(CON)\r\n- a record of standard input is "
                        "longer than " + bound_text + " bytes, in a run of NUL or Ctrl-Z bytes\r\n",
                        ""}),
    [](const testing::TestParamInfo<RecordBoundCase>& info) { return std::string(info.param.label); });

TEST(FrameOpen, BadNumberInTheProblemFileKeepsTheEchoWrittenSoFar) {
  RunRequest request = probe("p.dat\nr.txt\n");
  request.files["p.dat"] = bad_number_problem;
  const auto run = run_program(request);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error.rfind("\r\nrun-time error F6101: READ(p.dat)\r\n- ", 0), 0u)
      << run.standard_error;
  EXPECT_EQ(run.file("r.txt"), title_echo);
}

}  // namespace
