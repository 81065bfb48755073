#pragma once
// The multiples of pi of the programs, written as exact 32-bit values.  Most
// are not the float nearest to their multiple of pi: each is the value the
// reports are computed with, and the nearest float in its place moves their
// last digits.  Each serves its own uses, so two of them need not relate as
// their multiples of pi do.
namespace bem_common {

// pi: 3.1415925 (bits 40490FDA), one unit in the last place below the float
// nearest to pi (40490FDB); the diagonal of h_matrix of the constant elements.
constexpr float pi_value = 0x1.921fb4p+1f;

// 2 pi: 6.2831850 (bits 40C90FDA), one unit in the last place below the float
// nearest to 2 pi; the constant and linear elements.
constexpr float two_pi = 0x1.921fb4p+2f;

// 2 pi: 6.2831855 (bits 40C90FDB), the float nearest to 2 pi; the quadratic
// potential elements.
constexpr float nearest_two_pi = 0x1.921fb6p+2f;

// 4 pi: 12.566368 (bits 41490FD8), three units in the last place below the
// float nearest to 4 pi (41490FDB); every plane-strain kernel of both elastic
// programs.
constexpr float four_pi = 0x1.921fbp+3f;

// 8 pi: 25.13274 (bits 41C90FDA), one unit in the last place below the float
// nearest to 8 pi, and not twice four_pi (41C90FD8); the singular integration
// of the quadratic elastic elements.
constexpr float eight_pi = 0x1.921fb4p+4f;

}  // namespace bem_common
