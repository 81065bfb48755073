// bem-potential-constant-multi: potential problems with constant elements on up to
// five closed boundaries.
#include "common/frame/frame.hpp"
#include "potential/constant/multi/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  potential_constant_multi::run_analysis();
}
