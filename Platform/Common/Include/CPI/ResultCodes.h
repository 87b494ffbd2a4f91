#pragma once

namespace CPI
{
// What an instrument or device call answers: RC_OK when it did what was asked.
enum ResultCodeE : int
{
    RC_OK = 0,
    RC_Failed = 1
};
} // namespace CPI
