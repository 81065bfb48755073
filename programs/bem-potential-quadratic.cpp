// bem-potential-quadratic: Laplace's equation in the region inside or outside one
// closed boundary of curved three-node elements.
#include "common/frame/frame.hpp"
#include "potential/quadratic/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  // Declared noreturn, so control does not come back to main.
  potential_quadratic::run_analysis();
}
