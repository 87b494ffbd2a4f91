#pragma once
// The host's GNSS machine system plugged into a serial port for a test: its frames pass the
// port service both ways and its answers come after their delay, as the devices' timed work.
#include "GUI/ClockC.h"
#include "MachineOnPort.h"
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
    MachineC& oMachine = MachineC::Instance();
    MachineOnPort::Plug(oMachine, strPort);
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
    MachineC::Instance().SetPrismSource(nullptr);
    MachineOnPort::Unplug(MachineC::Instance(), strPort);
}

// A message by name with its values, then 100 ms for the answer.
inline void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
{
    MachineOnPort::Send(MachineC::Instance(), pszMessage, vstrValues);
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
