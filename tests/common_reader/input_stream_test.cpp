// The bytes of an input as the reads take them: Ctrl-Z and NUL bytes at the very
// end are not part of it, wherever the chunks of the reading fall; elsewhere
// they are data.  Records are bounded, and an input is read only as far as the
// reads go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/io/input_stream.hpp"

namespace {

using bem_common::input_chunk_size;
using bem_common::InputStream;

bool dropped() { return true; }
bool kept() { return false; }

std::string all_bytes(InputStream& stream) {
  std::string bytes;
  for (int byte = stream.next(); byte != InputStream::end_of_input; byte = stream.next())
    bytes.push_back(static_cast<char>(byte));
  return bytes;
}

// The content as a file on a descriptor (an unlinked temporary file).
int descriptor_holding(const std::string& content) {
  char pattern[] = "/tmp/bem-input-XXXXXX";
  const int descriptor = ::mkstemp(pattern);
  ::unlink(pattern);
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(descriptor, content.data() + written, content.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::lseek(descriptor, 0, SEEK_SET);
  return descriptor;
}

struct FillerCase {
  const char* label;
  std::string content;
  std::string bytes;  // what the reads get
};

void PrintTo(const FillerCase& c, std::ostream* out) { *out << c.label; }

const std::string z("\x1a");
const std::string nul(1, '\0');
const std::string chunk_less_3(input_chunk_size - 3, 'a');

const FillerCase filler_cases[] = {
    {"CtrlZAtTheEnd", "1 2" + z, "1 2"},
    {"MixedRunAfterTheLastLine", "1 2\n" + z + z + nul, "1 2\n"},
    {"NothingButFillers", nul + z + nul, ""},
    {"InsideARecord", "1" + nul + nul + " 2\n", "1" + nul + nul + " 2\n"},
    {"BeforeLaterData", "1\n" + nul + z + "\n2\n", "1\n" + nul + z + "\n2\n"},
    {"RunAcrossAChunkBoundaryThenData", chunk_less_3 + std::string(10, '\0') + "b\n",
     chunk_less_3 + std::string(10, '\0') + "b\n"},
    {"RunAcrossAChunkBoundaryToTheEnd", chunk_less_3 + std::string(10, '\0'), chunk_less_3},
    {"RunOverSeveralChunksThenData", "x" + std::string(3 * input_chunk_size, '\x1a') + "y",
     "x" + std::string(3 * input_chunk_size, '\x1a') + "y"},
    {"RunOverSeveralChunksToTheEnd", "x\n" + std::string(3 * input_chunk_size, '\0'), "x\n"},
    {"TwoRunsTheLastAtTheEnd", "a" + nul + "b" + nul + nul, "a" + nul + "b"},
};

class EndFillers : public testing::TestWithParam<FillerCase> {};

TEST_P(EndFillers, AreDroppedOnlyAtTheVeryEnd) {
  const FillerCase& c = GetParam();
  const int descriptor = descriptor_holding(c.content);
  InputStream from_file(descriptor, "f", "the file", dropped);
  EXPECT_EQ(all_bytes(from_file), c.bytes);
  EXPECT_EQ(from_file.next(), InputStream::end_of_input);  // and it stays at the end
  ::close(descriptor);
  InputStream in_memory = InputStream::holding(c.content, "f", "the file", dropped);
  EXPECT_EQ(all_bytes(in_memory), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, EndFillers, testing::ValuesIn(filler_cases),
    [](const testing::TestParamInfo<FillerCase>& info) { return std::string(info.param.label); });

// Standard input on a terminal keeps them: a typed Ctrl-Z line ends it instead.
TEST(EndFillersKept, WhereTheRuleDoesNotApply) {
  InputStream stream = InputStream::holding("p" + z + nul, "CON", "standard input", kept);
  EXPECT_EQ(all_bytes(stream), "p" + z + nul);
}

// A pipe whose writer is still there, read without waiting: the reads get what
// they need and never ask for the rest (a wait would be a read fault here).
TEST(ReadAsNeeded, TakesTheRecordsBeforeTheInputEnds) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  const std::string lines = "TITLE\n1 2\n";
  ASSERT_EQ(::write(ends[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  InputStream stream(ends[0], "p", "the file", dropped);
  std::string read;
  for (std::size_t i = 0; i < lines.size(); ++i) read.push_back(static_cast<char>(stream.next()));
  EXPECT_EQ(read, lines);
  ::close(ends[0]);
  ::close(ends[1]);
}

struct BoundCase {
  const char* label;
  std::string content;
  const char* fault;  // the text of the read fault, or nullptr when it is read whole
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.label; }

constexpr std::size_t bound = 8;  // in place of longest_input_record

const BoundCase bound_cases[] = {
    {"RecordsAsLongAsTheBound", "12345678\n12345678", nullptr},
    {"RecordOneLonger", "1\n123456789\n", "a record of the file is longer than 8 bytes"},
    {"RecordWithoutLineEndOneLonger", "123456789", "a record of the file is longer than 8 bytes"},
    {"CarriageReturnCounts", "12345678\r\n", "a record of the file is longer than 8 bytes"},
    {"FillersInsideUpToTheBound", "ab" + std::string(5, '\0') + "c\n", nullptr},
    {"FillersInsidePastTheBound", "ab" + std::string(7, '\0') + "c\n",
     "a record of the file is longer than 8 bytes, in a run of NUL or Ctrl-Z bytes"},
    {"FillersAtTheEndUpToTheBound", "ab" + std::string(6, '\0'), nullptr},
    {"FillersAtTheEndPastTheBound", "x\n" + std::string(9, '\0'),
     "a record of the file is longer than 8 bytes, in a run of NUL or Ctrl-Z bytes"},
};

class RecordBound : public testing::TestWithParam<BoundCase> {};

TEST_P(RecordBound, ALongerRecordIsAReadFault) {
  const BoundCase& c = GetParam();
  const int descriptor = descriptor_holding(c.content);
  InputStream stream(descriptor, "prob.dat", "the file", dropped, bound);
  if (!c.fault) {
    all_bytes(stream);
  } else {
    EXPECT_EXIT(
        {
          all_bytes(stream);
          std::exit(0);
        },
        testing::ExitedWithCode(1),
        std::string("\r\nrun-time error F6500: READ\\(prob\\.dat\\)\r\n- ") + c.fault + "\r\n");
  }
  ::close(descriptor);
}

INSTANTIATE_TEST_SUITE_P(
    SmallBound, RecordBound, testing::ValuesIn(bound_cases),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.label); });

}  // namespace
