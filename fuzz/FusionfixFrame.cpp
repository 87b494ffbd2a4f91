// Bytes from the machine system's link to the total station's application: any of them
// decode as a frame of either message set or are refused, and every read of a decoded
// command's parameters stays inside its data block, asserting nothing but the reads of
// another id than the message's, which no handler makes.
#include "FFX_ComFFXMessage.h"
#include "FrameInput.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

// The total station's commands as its handlers read them; acknowledgements and state
// failures of the machine system's set.
void UnpackCommands(FFX::ComTPSMessageC& oMsg)
{
    bool b = false;
    uint8_t uc = 0;
    uint16_t un1 = 0;
    uint16_t un2 = 0;
    double d1 = 0.0;
    double d2 = 0.0;
    double d3 = 0.0;
    double ad[4] = {};
    StringC str;
    FFX::ResectionTargetS oTarget;
    FFX::AckValuesS oAck;
    oMsg.UnpackAck(oAck);
    oMsg.UnpackE_StateFailure(uc);
    oMsg.UnpackC_StartTracking(b);
    oMsg.UnpackC_SetReflectorHeight(d1);
    oMsg.UnpackC_SetOperatingRange(un1, un2);
    oMsg.UnpackC_SetBenchingHeight(d1);
    oMsg.UnpackC_TransferHeight(d1);
    oMsg.UnpackC_CalcResection(oTarget);
    oMsg.UnpackC_TurnTelescope(d1, d2);
    oMsg.UnpackC_PositTelescope(d1, d2, d3);
    oMsg.UnpackC_PositTelescopeAngles(d1, d2);
    oMsg.UnpackC_SearchPrism(uc);
    oMsg.UnpackC_SetSearchWindow(uc, ad);
    oMsg.UnpackC_SetSearchStrategy(uc);
    oMsg.UnpackC_SetAtmPpm(d1);
    oMsg.UnpackC_SetGeoPpm(ad);
    oMsg.UnpackC_SetRefractiveCorr(b, d1, d2);
    oMsg.UnpackC_SetInterfacePort(uc, un1, uc);
    oMsg.UnpackC_GetInterfacePort(uc);
    oMsg.UnpackC_SetLowVisMode(uc);
    oMsg.UnpackC_SetReflector(str);
    oMsg.UnpackC_ClockSync(d1);
    oMsg.UnpackC_SetBeaconIntensity(uc);
    // A read position run past the block by repeated reads.
    for (int i = 0; i < 80; ++i)
    {
        oMsg.Get(false, d1);
        oMsg.Get(false, str);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    (void)s_bQuiet;
    FuzzFrames::ReadEveryFrame<FFX::ComFFXMessageC>(pData, nSize, [](FFX::ComFFXMessageC& oCommand) {
        UnpackCommands(oCommand);
        const FFX::ComFFXMessageC oAnswer(oCommand, true);
    });
    return 0;
}
