#pragma once
// The host's GNSS machine system plugged into a serial port for a test: its frames pass the
// port service both ways and its answers come after their delay, as the devices' timed work.
#include "ABL/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "SensorData/SimulatedGnssMachineC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GnssMachineOnPort
{
using MachineC = SensorData::SimulatedGnssMachineC;

inline void Plug(const std::string& strPort)
{
    using Service = ABL::SerialPortServiceC;
    MachineC& oMachine = MachineC::Instance();
    oMachine.Reset();
    Service::DeviceS oDevice;
    oDevice.fnReceive = [](const std::string& str) { MachineC::Instance().OnReceived(str); };
    ASSERT_TRUE(Service::Instance().AttachDevice(strPort, oDevice));
    oMachine.SetPort(strPort);
    oMachine.SetSender([strPort](const std::string& str) { return Service::Instance().WriteFromDevice(strPort, str); });
    oMachine.SetScheduler([](int64_t llDue, std::function<void()> fnWork) {
        Service::Instance().PostDeviceWork(llDue, std::move(fnWork));
    });
    oMachine.SetPrismSource([]() -> std::optional<MachineC::PointT> {
        const auto oCentre = TPI::SimulatedInstrumentC::Instance().GetPrismCentre(GUI::ClockC::Instance().GetMilliseconds());
        if (!oCentre)
        {
            return std::nullopt;
        }
        return MachineC::PointT{oCentre->dEast, oCentre->dNorth, oCentre->dHeight};
    });
}

inline void Unplug(const std::string& strPort)
{
    ABL::SerialPortServiceC::Instance().DetachDevice(strPort);
    MachineC& oMachine = MachineC::Instance();
    oMachine.Reset();
    oMachine.SetSender(nullptr);
    oMachine.SetScheduler(nullptr);
    oMachine.SetPrismSource(nullptr);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// A message by name with its values, then 100 ms for the answer.
inline void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
{
    std::string strError;
    ASSERT_TRUE(MachineC::Instance().Send(pszMessage, vstrValues, strError)) << strError;
    GUI::AppManagerC::Instance().AdvanceClock(100);
}

// The total station's frames since the last call as "name answers" (events unasked left
// out unless bEvents), with a frame's first parameter when it has one.
inline std::vector<std::string> Answers(bool bEvents = false)
{
    std::vector<std::string> vstr;
    for (const MachineC::LogEntryS& oEntry : MachineC::Instance().TakeLog())
    {
        const auto& oFrame = oEntry.oItem.oFrame;
        if (!oEntry.bFromTs || !oEntry.oItem.bFrame || (!bEvents && oFrame.ucAnswerTo == 0))
        {
            continue;
        }
        EXPECT_TRUE(oFrame.bChecksumValid && oFrame.bLayoutValid) << oFrame.unId;
        std::string strLine = oFrame.poMessage != nullptr ? oFrame.poMessage->pszName : "null";
        if (!oFrame.vParams.empty() && oFrame.unId != 0x2301)
        {
            const auto& value = oFrame.vParams.front().second;
            if (const auto* pll = std::get_if<long long>(&value))
            {
                strLine += " " + std::to_string(*pll);
            }
            else if (const auto* pd = std::get_if<double>(&value))
            {
                char sz[32];
                std::snprintf(sz, sizeof sz, " %g", *pd);
                strLine += sz;
            }
            else
            {
                strLine += " " + std::get<std::string>(value);
            }
        }
        vstr.push_back(strLine);
    }
    return vstr;
}
} // namespace GnssMachineOnPort
