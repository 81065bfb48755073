// Tests run with the floating-point traps of a real run, so that an invalid
// operation, a division by zero or an overflow in the code under test fails loudly.
#include <gtest/gtest.h>

#include "common/io/floating_point_traps.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  bem_common::install_floating_point_traps();
  return RUN_ALL_TESTS();
}
