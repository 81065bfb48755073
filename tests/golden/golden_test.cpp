// The golden reports: every program runs on each problem file under cases/ and
// on each file in examples/, and its report, standard output, standard error
// and exit status must equal the expected files byte for byte.  The expected
// files are the verified reports; tests/golden/bless.sh re-creates them, which
// is done only for a deliberate change of a report, by the argument --bless
// that ctest never passes.  Nothing in the environment changes what is checked.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"

namespace {

const std::string golden_dir = BEM_GOLDEN_DIR;
const std::string examples_dir = BEM_EXAMPLES_DIR;
const std::string program_dir = BEM_PROGRAM_DIR;

const std::vector<std::string> programs = {
    "bem-potential-constant", "bem-potential-constant-multi", "bem-potential-linear",
    "bem-potential-quadratic", "bem-elastic-constant", "bem-elastic-quadratic"};

struct GoldenCase {
  std::string program;   // bem-potential-constant, ...
  std::string name;      // the problem file's name without .dat
  std::string problem;   // path of the problem file
  std::string expected;  // path of the expected files, without their extension
};

// Named in a failure by its problem file.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.problem; }

std::vector<std::string> names_in(const std::string& directory, const std::string& extension) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(directory.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > extension.size() &&
          name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        names.push_back(name.substr(0, name.size() - extension.size()));
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An example belongs to the program whose name, without "bem-", is the longest
// start of the file name: potential-constant-multi-annulus.dat to the
// several-boundaries program.
std::string program_of_example(const std::string& name) {
  std::string found;
  for (const std::string& program : programs) {
    const std::string stem = program.substr(4) + "-";
    if (name.compare(0, stem.size(), stem) == 0 && program.size() > found.size()) found = program;
  }
  return found;
}

std::vector<GoldenCase> golden_cases() {
  std::vector<GoldenCase> cases;
  for (const std::string& program : programs) {
    for (const std::string& name : names_in(golden_dir + "/cases/" + program, ".dat"))
      cases.push_back({program, name, golden_dir + "/cases/" + program + "/" + name + ".dat",
                       golden_dir + "/expected/" + program + "/" + name});
  }
  for (const std::string& name : names_in(examples_dir, ".dat")) {
    const std::string program = program_of_example(name);
    cases.push_back({program, name, examples_dir + "/" + name + ".dat",
                     golden_dir + "/expected/" + program + "/" + name});
  }
  return cases;
}

// Set by --bless on the command line: the runs write the expected files
// instead of being compared with them.
bool blessing = false;

void write_file(const std::string& path, const std::string& content) {
  ::mkdir((golden_dir + "/expected").c_str(), 0777);
  ::mkdir(path.substr(0, path.rfind('/')).c_str(), 0777);
  std::ofstream out(path, std::ios::binary);
  out << content;
}

bool file_exists(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0;
}

// Where two texts first differ, as "line N: expected ... / actual ...".
std::string first_difference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> e = bem_test::report_lines(expected);
  const std::vector<std::string> a = bem_test::report_lines(actual);
  for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
    const std::string el = i < e.size() ? e[i] : "<none>";
    const std::string al = i < a.size() ? a[i] : "<none>";
    if (el != al)
      return "line " + std::to_string(i + 1) + ":\n  expected [" + el + "]\n  actual   [" + al + "]";
  }
  return "the line ends differ";
}

// What each case's expected files hold.
const char* const expected_extensions[] = {".report", ".stdout", ".stderr", ".status"};

class GoldenReport : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheExpectedFiles) {
  const GoldenCase& c = GetParam();
  ASSERT_FALSE(c.program.empty()) << c.problem << " belongs to no program";
  const bem_test::ProgramRun run =
      bem_test::run_problem(program_dir + "/" + c.program, bem_test::read_file(c.problem));
  const std::string report = run.exists("r.txt") ? run.file("r.txt") : "<no report>";
  const std::string status = bem_test::ending(run) + "\n";
  if (blessing) {
    write_file(c.expected + ".report", report);
    write_file(c.expected + ".stdout", run.standard_output);
    write_file(c.expected + ".stderr", run.standard_error);
    write_file(c.expected + ".status", status);
    return;
  }
  for (const char* extension : expected_extensions)
    ASSERT_TRUE(file_exists(c.expected + extension)) << "no " << c.expected << extension;
  const std::string expected_report = bem_test::read_file(c.expected + ".report");
  EXPECT_TRUE(report == expected_report) << c.problem << ", report "
                                         << first_difference(expected_report, report);
  EXPECT_EQ(run.standard_output, bem_test::read_file(c.expected + ".stdout")) << c.problem;
  EXPECT_EQ(run.standard_error, bem_test::read_file(c.expected + ".stderr")) << c.problem;
  EXPECT_EQ(status, bem_test::read_file(c.expected + ".status"))
      << c.problem << "\n" << run.standard_error;
}

std::string case_name(const testing::TestParamInfo<GoldenCase>& info) {
  std::string name = info.param.program.substr(4) + "_" + info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenReport, testing::ValuesIn(golden_cases()), case_name);

// Every expected file belongs to a problem file: a removed or renamed case
// leaves no stale expectation that nothing checks.
TEST(GoldenSet, EveryExpectedFileHasItsProblem) {
  std::set<std::string> known;
  for (const GoldenCase& c : golden_cases()) known.insert(c.expected);
  for (const std::string& program : programs) {
    const std::string directory = golden_dir + "/expected/" + program;
    for (const char* extension : expected_extensions)
      for (const std::string& name : names_in(directory, extension))
        EXPECT_TRUE(known.count(directory + "/" + name)) << directory + "/" + name + extension;
  }
}

// Every program has golden cases of its own.
TEST(GoldenSet, EveryProgramHasCases) {
  for (const std::string& program : programs)
    EXPECT_FALSE(names_in(golden_dir + "/cases/" + program, ".dat").empty()) << program;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int k = 1; k < argc; ++k) {
    if (std::string(argv[k]) == "--bless") {
      blessing = true;
    } else {
      std::fprintf(stderr, "golden_tests: unknown argument %s (only --bless and gtest's own)\n",
                   argv[k]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
