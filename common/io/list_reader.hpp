#pragma once
// ListReader: the one way the programs take input.  read_text reads one record as
// a text of fixed length; a list of integer and real items is read in free format,
// possibly in several portions:
//
//     ListRead counts(input_unit);
//     counts >> node_count >> internal_point_count;
//     counts >> boundary_count;
//     for (int k = 1; k <= boundary_count; ++k) counts >> boundary_last_node[k];
//     counts.end();                                   // skips the rest of the record
//
// or, for a list of known items, read_list(input_unit, code, value).
// Every fault ends the run through fatal_io_error with the reader's failure number.
#include <cstdint>
#include <memory>
#include <string>

namespace bem_common {

// The first `length` characters of the next record, padded with blanks.
std::string read_text(int unit, int length);

class ListRead {
 public:
  explicit ListRead(int unit);
  ~ListRead();  // ends the list if end() was not called
  ListRead(const ListRead&) = delete;
  ListRead& operator=(const ListRead&) = delete;

  ListRead& operator>>(std::int32_t& item);
  ListRead& operator>>(float& item);
  // Ends the list: skips the rest of the last record read.
  void end();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

template <class... Items>
void read_list(int unit, Items&... items) {
  ListRead list(unit);
  ((void)(list >> items), ...);
  list.end();
}

}  // namespace bem_common
