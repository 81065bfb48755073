// bem-elastic-quadratic: plane-strain elastostatics in the region inside or
// outside one closed boundary of curved three-node elements.
#include "common/frame/frame.hpp"
#include "elastic/quadratic/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  elastic_quadratic::run_analysis();
}
