#pragma once
// For the failure exits only: closes every unit, writing out what is buffered,
// and ignores any failure on the way (the run is ending already).
namespace bem_common {
void close_all_units_after_failure();
}
