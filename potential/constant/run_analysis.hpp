#pragma once
// The main routine of bem-potential-constant.

namespace potential_constant {

[[noreturn]] void run_analysis();

}  // namespace potential_constant
