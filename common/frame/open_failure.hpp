#pragma once
// The failure number and message text of a file that cannot be opened, from the
// error the system reports.  Only a name that does not exist is a missing file;
// any other refusal of an existing file says what happened.
#include <string>

#include "common/io/units.hpp"

namespace bem_common {

struct OpenFailure {
  int message_number;
  std::string text;
};

// error: the errno of the failed open of `name` in `mode`.
OpenFailure open_failure(int error, OpenMode mode, const std::string& name);

}  // namespace bem_common
