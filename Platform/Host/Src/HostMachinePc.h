#pragma once
#include "SensorData/SimulatedMachinePcC.h"

#include <string>
#include <vector>

class HostCommandC;

// The host's machine PC: the simulated machine PC put on the serial port MPC ON names, the
// MPC commands, and its part of the screen.
namespace HostMachinePc
{
// A simulated machine computer off its serial port, or put on one: what it writes goes to
// the port, what the total station writes reaches it, its work later is the devices' timed
// work; false (with why) for a port the host has not.
void TakeOffPort(SensorData::SimulatedMachineLinkC& oMachine);
bool PutOnPort(SensorData::SimulatedMachineLinkC& oMachine, const std::string& strPort, std::string& strError);
// No machine PC, as a run starts.
void Reset();
// An MPC command; false with what is wrong (a message or value it cannot send, no port).
bool Run(const HostCommandC& oCommand, std::string& strError);
// The "mpc" section of the screen: the port and every frame both ways since the screen
// before, decoded, and the bytes that form none as noise; the text line only while on.
std::string Section(bool bJson);
// A frame or noise of a device's log as the screen shows it, "from" the device or "TS";
// with bWithPeer the frame's peer byte too.
std::string FrameJson(const SensorData::SimulatedMachinePcC::LogEntryS& oEntry, const char* pszDevice, bool bWithPeer);
// The log as one text line: "; MPC C_TrackingStart #17; TS A_SteerwiseOk #18 answers 17".
std::string FramesText(const std::vector<SensorData::SimulatedMachinePcC::LogEntryS>& vEntries, const char* pszDevice);
// A whole number from 0 to llMax.
bool ReadNumber(const std::string& str, long long llMax, long long& ll);
} // namespace HostMachinePc
