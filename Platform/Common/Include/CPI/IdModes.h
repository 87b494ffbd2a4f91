#pragma once

namespace CPI
{
// How an id generator takes an id it is given: modeRemainRunning goes on running from it.
enum IdModeE : short
{
    modeRemainRunning = 0
};
} // namespace CPI
