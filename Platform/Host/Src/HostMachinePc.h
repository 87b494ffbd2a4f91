#pragma once
#include <string>

class HostCommandC;

// The host's machine PC: the simulated machine PC put on the serial port MPC ON names, the
// MPC commands, and its part of the screen.
namespace HostMachinePc
{
// No machine PC, as a run starts.
void Reset();
// An MPC command; false with what is wrong (a message or value it cannot send, no port).
bool Run(const HostCommandC& oCommand, std::string& strError);
// The "mpc" section of the screen: the port and every frame both ways since the screen
// before, decoded, and the bytes that form none as noise; the text line only while on.
std::string Section(bool bJson);
} // namespace HostMachinePc
