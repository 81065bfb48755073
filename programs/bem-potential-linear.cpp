// bem-potential-linear: Laplace's equation on a region bounded by one closed
// polygon of straight two-node elements.
#include "common/frame/frame.hpp"
#include "potential/linear/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  potential_linear::run_analysis();
}
