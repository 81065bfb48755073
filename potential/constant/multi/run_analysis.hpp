#pragma once
// The main routine of bem-potential-constant-multi.

namespace potential_constant_multi {

[[noreturn]] void run_analysis();

}  // namespace potential_constant_multi
