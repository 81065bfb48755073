#pragma once
// The floating-point exceptions that end a run: an invalid operation, a division
// by zero and an overflow are trapped everywhere in it, and the trap ends the run
// through floating_point_error with the exception's exit status.
namespace bem_common {

// Unmasks invalid operation, division by zero and overflow for the whole run and
// routes SIGFPE to floating_point_error.  Called once at the start of a run.
void install_floating_point_traps();

// The x87 unit reports a trapped exception only at its next floating-point
// instruction; an overflow on storing the last value computed would otherwise
// pass unnoticed when only integer code follows.  Called before every output
// (records and the stop line), so such a run ends through the trap.
void raise_pending_floating_point_exception();

}  // namespace bem_common
