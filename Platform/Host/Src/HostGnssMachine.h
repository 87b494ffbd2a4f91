#pragma once
#include <string>

class HostCommandC;

// The host's GNSS machine system: the simulated machine system put on the serial port GMS
// ON names, the GMS commands, and its part of the screen.
namespace HostGnssMachine
{
// No machine system, as a run starts.
void Reset();
// A GMS command; false with what is wrong.
bool Run(const HostCommandC& oCommand, std::string& strError);
// The "gms" section of the screen: the port, the peer class and every frame both ways
// since the screen before, decoded; the text line only while on.
std::string Section(bool bJson);
} // namespace HostGnssMachine
