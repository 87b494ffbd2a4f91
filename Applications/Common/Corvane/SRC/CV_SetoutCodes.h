#pragma once

namespace CV
{
// The codes that pass between the measuring controller, its pages and lines and the
// set-out methods: commands a method runs (SetoutMethodI::OnCommand) and what the
// defined-chainage line and its subject announce.
// The method drops its results.
constexpr long CMD_RESET_RESULTS = 5002;
// On the defined-chainage subject: the defined chainage was accepted (parameter 1) or
// refused (0).
constexpr long EVT_DEFINED_CHAINAGE = 5003;
// From the defined-chainage line: a chainage was entered (parameter: the line's id).
constexpr long EVT_CHAINAGE_ENTERED = 5004;
// The method recomputes from the stored position.
constexpr long CMD_RECOMPUTE = 5005;
// The road model handles the position again.
constexpr long CMD_HANDLE_POSITION = 5006;
} // namespace CV
