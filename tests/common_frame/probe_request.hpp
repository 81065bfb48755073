#pragma once
// A run of the frame probe as a user makes it: the problem text laid as p.dat
// and the answers on standard input.
#include <string>

#include "tests/support/program_run.hpp"

namespace frame_test {

inline bem_test::RunRequest probe_request(const std::string& problem,
                                          const std::string& answers = "p.dat\nr.txt\n") {
  bem_test::RunRequest request;
  request.program = FRAME_PROBE;
  request.standard_input = answers;
  request.files = {{"p.dat", problem}};
  return request;
}

}  // namespace frame_test
