#pragma once
// The host's machine PC plugged into a serial port for a test: its frames pass the port
// service both ways and its answers come after their delay, as the devices' timed work.
#include "ABL/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "SensorData/SimulatedMachinePcC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MachinePcOnPort
{
inline void Plug(const std::string& strPort)
{
    using Service = ABL::SerialPortServiceC;
    SensorData::SimulatedMachinePcC& oMachinePc = SensorData::SimulatedMachinePcC::Instance();
    oMachinePc.Reset();
    Service::DeviceS oDevice;
    oDevice.fnReceive = [](const std::string& str) { SensorData::SimulatedMachinePcC::Instance().OnReceived(str); };
    ASSERT_TRUE(Service::Instance().AttachDevice(strPort, oDevice));
    oMachinePc.SetPort(strPort);
    oMachinePc.SetSender([strPort](const std::string& str) { return Service::Instance().WriteFromDevice(strPort, str); });
    oMachinePc.SetScheduler([](int64_t llDue, std::function<void()> fnWork) {
        Service::Instance().PostDeviceWork(llDue, std::move(fnWork));
    });
}

// Takes it off the port and forgets what it sent and heard.
inline void Unplug(const std::string& strPort)
{
    ABL::SerialPortServiceC::Instance().DetachDevice(strPort);
    SensorData::SimulatedMachinePcC& oMachinePc = SensorData::SimulatedMachinePcC::Instance();
    oMachinePc.Reset();
    oMachinePc.SetSender(nullptr);
    oMachinePc.SetScheduler(nullptr);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// A message by name with its values, then 100 ms for the answer.
inline void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
{
    std::string strError;
    ASSERT_TRUE(SensorData::SimulatedMachinePcC::Instance().Send(pszMessage, vstrValues, strError)) << strError;
    GUI::AppManagerC::Instance().AdvanceClock(100);
}
} // namespace MachinePcOnPort
