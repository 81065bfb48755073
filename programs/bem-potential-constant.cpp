// bem-potential-constant: potential problems with constant elements on one closed boundary.
#include "common/frame/frame.hpp"
#include "potential/constant/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  potential_constant::run_analysis();
}
