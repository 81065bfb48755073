// bem-elastic-constant: plane-strain elastostatics with constant elements on up
// to five closed boundaries.
#include "common/frame/frame.hpp"
#include "elastic/constant/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  elastic_constant::run_analysis();
}
