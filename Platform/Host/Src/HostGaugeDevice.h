#pragma once
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <string>

class HostCommandC;

// The host's track-gauge device: the simulated device put on the serial port that GAUGE
// names, and its part of the screen.
namespace HostGauge
{
// The protocol GAUGE names so (RLM, RLMABS, TRACKTELO); PRO_None for any other word.
SensorData::SimulatedGaugeDeviceC::ProtocolE ProtocolOf(const std::string& strName);
// No device, as a run starts.
void Reset();
// A GAUGE command; false when the device could not take it (no device for RAW, no port).
bool Run(const HostCommandC& oCommand);
// The "gauge" section of the screen: protocol, port, open, the track values and the
// application's last writes (escaped); the text line only while there is a device.
std::string Section(bool bJson);
// Bytes as a line shows them: \r \n \t \\ and \xHH for every other control byte.
std::string Escaped(const std::string& strBytes);
} // namespace HostGauge
