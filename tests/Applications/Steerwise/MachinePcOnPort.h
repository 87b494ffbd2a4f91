#pragma once
// The host's machine PC plugged into a serial port for a test.
#include "MachineOnPort.h"
#include "SensorData/SimulatedMachinePcC.h"

#include <string>
#include <vector>

namespace MachinePcOnPort
{
inline void Plug(const std::string& strPort)
{
    MachineOnPort::Plug(SensorData::SimulatedMachinePcC::Instance(), strPort);
}

// Takes it off the port and forgets what it sent and heard.
inline void Unplug(const std::string& strPort)
{
    MachineOnPort::Unplug(SensorData::SimulatedMachinePcC::Instance(), strPort);
}

// A message by name with its values, then 100 ms for the answer.
inline void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
{
    MachineOnPort::Send(SensorData::SimulatedMachinePcC::Instance(), pszMessage, vstrValues);
}
} // namespace MachinePcOnPort
