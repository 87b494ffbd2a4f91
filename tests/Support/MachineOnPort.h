#pragma once
// A machine computer the host simulates (the machine PC, the GNSS machine system) plugged
// into a serial port for a test: its frames pass the port service both ways and its answers
// come after their delay, as the devices' timed work.
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MachineOnPort
{
template <class MachineT>
void Plug(MachineT& oMachine, const std::string& strPort)
{
    using Service = ABL::SerialPortServiceC;
    oMachine.Reset();
    Service::DeviceS oDevice;
    oDevice.fnReceive = [&oMachine](const std::string& str) { oMachine.OnReceived(str); };
    ASSERT_TRUE(Service::Instance().AttachDevice(strPort, oDevice));
    oMachine.SetPort(strPort);
    oMachine.SetSender([strPort](const std::string& str) { return Service::Instance().WriteFromDevice(strPort, str); });
    oMachine.SetScheduler([](int64_t llDue, std::function<void()> fnWork) {
        Service::Instance().PostDeviceWork(llDue, std::move(fnWork));
    });
}

// Takes it off the port and forgets what it sent and heard.
template <class MachineT>
void Unplug(MachineT& oMachine, const std::string& strPort)
{
    ABL::SerialPortServiceC::Instance().DetachDevice(strPort);
    oMachine.Reset();
    oMachine.SetSender(nullptr);
    oMachine.SetScheduler(nullptr);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// A message by name with its values, then 100 ms for the answer.
template <class MachineT>
void Send(MachineT& oMachine, const char* pszMessage, const std::vector<std::string>& vstrValues)
{
    std::string strError;
    ASSERT_TRUE(oMachine.Send(pszMessage, vstrValues, strError)) << strError;
    GUI::AppManagerC::Instance().AdvanceClock(100);
}
} // namespace MachineOnPort
