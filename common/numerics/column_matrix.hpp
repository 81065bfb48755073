#pragma once
// A view of a matrix stored by columns with leading_dimension rows, indexed from 1
// as the programs number rows and columns: entry (i, j) is element
// (j - 1) * leading_dimension + (i - 1) of the storage.
#include <cstdint>

namespace bem_common {

class ColumnMatrix {
 public:
  ColumnMatrix(float* storage, std::int32_t leading_dimension)
      : storage_(storage), leading_dimension_(leading_dimension) {}
  float& operator()(std::int32_t i, std::int32_t j) const {
    return storage_[static_cast<long>(j - 1) * leading_dimension_ + (i - 1)];
  }

 private:
  float* storage_;
  std::int32_t leading_dimension_;
};

}  // namespace bem_common
