/*
 * Carries out GMS commands on the single simulated GNSS machine system, sharing the port handling,
 * number parsing and frame output of HostMachinePc. ON attaches the machine and gives it a prism
 * source and a peer class; apart from OFF, the other commands are refused until it is on. TARGET
 * and GNSS have parsers of their own because their words are optional or come in several forms.
 * Section takes the machine's log and renders it as text or JSON.
 */
#include "HostGnssMachine.h"

#include "GUI/ClockC.h"
#include "HostCommandC.h"
#include "HostMachinePc.h"
#include "SensorData/SimulatedGnssMachineC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/JsonText.h"

#include <cstdlib>

namespace HostGnssMachine
{
namespace
{
using MachineC = SensorData::SimulatedGnssMachineC;

// Handed to the machine as a callback, so the prism's position is worked out for the clock's time
// when the machine asks, not when the port was attached.
std::optional<MachineC::PointT> PrismNow()
{
    const auto oCentre =
        TPI::SimulatedInstrumentC::Instance().GetPrismCentre(GUI::ClockC::Instance().GetMilliseconds());
    if (!oCentre)
    {
        return std::nullopt;
    }
    return MachineC::PointT{oCentre->dEast, oCentre->dNorth, oCentre->dHeight};
}

bool PutOnPort(const std::string& strPort, uint8_t ucPeer, std::string& strError)
{
    MachineC& oMachine = MachineC::Instance();
    if (!HostMachinePc::PutOnPort(oMachine, strPort, strError))
    {
        return false;
    }
    oMachine.SetPrismSource(PrismNow);
    oMachine.SetPeerClass(ucPeer);
    return true;
}

bool ReadReal(const std::string& str, double& d)
{
    char* pszEnd = nullptr;
    d = std::strtod(str.c_str(), &pszEnd);
    // The number must fill the whole word: 1.5 passes, 1.5m stops at the m and fails. An empty
    // word needs its own test, as parsing it also stops exactly at its end.
    return !str.empty() && pszEnd == str.c_str() + str.size();
}

// TARGET [NEW] [<dE> <dN>] [3D].
bool RunTarget(std::vector<std::string> vstrWords, std::string& strError)
{
    const bool bNew = !vstrWords.empty() && vstrWords.front() == "NEW";
    if (bNew)
    {
        vstrWords.erase(vstrWords.begin());
    }
    // Looked at after NEW is gone, so NEW alone leaves an empty list here. NEW 0.5 -1 3D ends as
    // the two words 0.5 and -1 with both flags set.
    const bool b3D = !vstrWords.empty() && vstrWords.back() == "3D";
    if (b3D)
    {
        vstrWords.pop_back();
    }
    double dEast = 0.0;
    double dNorth = 0.0;
    if (!(vstrWords.empty() || (vstrWords.size() == 2 && ReadReal(vstrWords[0], dEast) && ReadReal(vstrWords[1], dNorth))))
    {
        strError = "usage: GMS TARGET [NEW] [<dE> <dN>] [3D]";
        return false;
    }
    return MachineC::Instance().SendTarget(bNew, dEast, dNorth, b3D, strError);
}

// GNSS PRISM [<dE> <dN>] | <E> <N> <H> | NONE.
bool RunGnss(const std::vector<std::string>& vstrWords, std::string& strError)
{
    MachineC& oMachine = MachineC::Instance();
    double ad[3] = {0.0, 0.0, 0.0};
    if (vstrWords.size() == 1 && vstrWords[0] == "NONE")
    {
        oMachine.SetGnssNone();
        return true;
    }
    if (vstrWords[0] == "PRISM" &&
        (vstrWords.size() == 1 || (vstrWords.size() == 3 && ReadReal(vstrWords[1], ad[0]) && ReadReal(vstrWords[2], ad[1]))))
    {
        oMachine.SetGnssPrism(ad[0], ad[1]);
        return true;
    }
    // ad may hold leftovers of a failed PRISM reading, but all three are read anew before use.
    // PRISM with a bad offset also comes by here and fails, as PRISM is no number.
    if (vstrWords.size() == 3 && ReadReal(vstrWords[0], ad[0]) && ReadReal(vstrWords[1], ad[1]) &&
        ReadReal(vstrWords[2], ad[2]))
    {
        oMachine.SetGnssFixed(ad[0], ad[1], ad[2]);
        return true;
    }
    strError = "usage: GMS GNSS PRISM [<dE> <dN>] | GMS GNSS <E> <N> <H> | GMS GNSS NONE";
    return false;
}
} // namespace

void Reset()
{
    HostMachinePc::TakeOffPort(MachineC::Instance());
    MachineC::Instance().Reset();
}

bool Run(const HostCommandC& oCommand, std::string& strError)
{
    MachineC& oMachine = MachineC::Instance();
    const std::string& strWhat = oCommand.GetName();
    const std::vector<std::string>& vstrWords = oCommand.GetWords();
    // The default peer class stays in force when ON names just a port.
    long long ll = MachineC::DEFAULT_PEER;
    if (strWhat == "ON")
    {
        if (vstrWords.size() == 2 && !HostMachinePc::ReadNumber(vstrWords[1], 255, ll))
        {
            strError = "GMS ON takes a peer class of 0 to 255";
            return false;
        }
        return PutOnPort(vstrWords.front(), static_cast<uint8_t>(ll), strError);
    }
    // Placed before the IsOn test, so OFF succeeds with no machine attached.
    if (strWhat == "OFF")
    {
        HostMachinePc::TakeOffPort(MachineC::Instance());
        return true;
    }
    if (!oMachine.IsOn())
    {
        strError = "GMS " + strWhat + " without a machine system: GMS ON <port> first";
        return false;
    }
    if (strWhat == "SEQ")
    {
        if (!HostMachinePc::ReadNumber(vstrWords.front(), 255, ll))
        {
            strError = "GMS SEQ takes 0 to 255";
            return false;
        }
        oMachine.SetNextSeqNo(static_cast<uint8_t>(ll));
        return true;
    }
    if (strWhat == "SEND")
    {
        return oMachine.Send(vstrWords.front(), {vstrWords.begin() + 1, vstrWords.end()}, strError);
    }
    // The repeat happens within the condition; when it succeeds, none of the later names match and
    // control reaches the final true.
    if (strWhat == "REPEAT" && !oMachine.Repeat())
    {
        strError = "GMS REPEAT before the machine system sent a frame";
        return false;
    }
    if (strWhat == "RAW")
    {
        oMachine.SendRaw(oCommand.GetText());
    }
    if (strWhat == "TARGET")
    {
        return RunTarget(vstrWords, strError);
    }
    if (strWhat == "GNSS")
    {
        return RunGnss(vstrWords, strError);
    }
    if (strWhat == "ACCURACY")
    {
        double dPosition = 0.0;
        double dHeight = 0.0;
        // Both words are read before anything is set, so a bad height leaves the former accuracy
        // whole.
        if (!ReadReal(vstrWords[0], dPosition) || !ReadReal(vstrWords[1], dHeight))
        {
            strError = "usage: GMS ACCURACY <position> <height>";
            return false;
        }
        oMachine.SetAccuracy(dPosition, dHeight);
    }
    return true;
}

std::string Section(bool bJson)
{
    MachineC& oMachine = MachineC::Instance();
    // Taken before the form is chosen: the text form uses up the entries as well, even while the
    // machine is off and nothing is shown.
    const std::vector<MachineC::LogEntryS> vEntries = oMachine.TakeLog();
    if (!bJson)
    {
        return oMachine.IsOn() ? "machine system on " + oMachine.GetPort() + HostMachinePc::FramesText(vEntries, "GMS")
                               : std::string();
    }
    std::string strFrames;
    for (const MachineC::LogEntryS& oEntry : vEntries)
    {
        strFrames += (strFrames.empty() ? "" : ",") + HostMachinePc::FrameJson(oEntry, "GMS", true);
    }
    return std::string("{\"port\":") + (oMachine.IsOn() ? UTL::JsonQuote(oMachine.GetPort()) : std::string("null")) +
           ",\"peer\":" + std::to_string(oMachine.GetPeerClass()) + ",\"frames\":[" + strFrames + "]}";
}
} // namespace HostGnssMachine
