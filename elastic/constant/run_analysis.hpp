#pragma once
// The main routine of bem-elastic-constant.
namespace elastic_constant {

[[noreturn]] void run_analysis();

}  // namespace elastic_constant
