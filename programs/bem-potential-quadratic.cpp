// programs/bem-potential-quadratic.cpp
#include "common/frame/frame.hpp"
#include "potential/quadratic/run_analysis.hpp"

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  potential_quadratic::run_analysis();
}
