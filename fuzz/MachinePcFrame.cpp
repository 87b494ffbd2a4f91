// Bytes from the machine PC's line: any of them decode as a frame or are refused, and every
// unpack and read of a decoded message stays inside its data block and asserts nothing: only
// the unpacks of another id than the message's, which no caller makes, are reported.
#include "FrameInput.h"
#include "STW_ComMessage.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

// The unpacks of a message each way, whatever its id: a wrong id is reported, read all the same.
void UnpackAll(STW::ComMessageC& oMsg)
{
    StringC str;
    STW::GridPositionS oFirst;
    STW::GridPositionS oSecond;
    uint16_t un1 = 0;
    uint16_t un2 = 0;
    uint32_t ul = 0;
    double d = 0.0;
    STW::ByteBlockS oBlock;
    STW::CtrlMeasResultsS oResults;
    STW::AckHeaderS oHeader;
    STW::SetupDataS oSetup;
    STW::InstrumentInfoS oInfo;
    oMsg.UnpackC_SetConfiguration(str);
    oMsg.UnpackC_StartTrackingAtPos(oFirst);
    oMsg.UnpackC_SearchManualInWin(oFirst, oSecond);
    oMsg.UnpackC_SetTimeAndDate(ul);
    oMsg.UnpackC_GetJobInfo(str);
    oMsg.UnpackC_UploadJob(str, un1, un2, oBlock);
    oMsg.UnpackC_DownloadJob(str, un1);
    oMsg.UnpackC_UploadCnfSet(un1, un2, oBlock);
    oMsg.UnpackC_DownloadCnfSet(str, un1);
    oMsg.UnpackD_CtrlMeasResults(oResults);
    oMsg.UnpackD_CtrlMeasOutOfTol(d);
    oMsg.UnpackA_MPCOk(oHeader);
    oMsg.UnpackD_SetupResults(oSetup);
    oMsg.UnpackD_InstrumentInfo(oInfo);
    // A read position run past the block by repeated reads.
    for (int i = 0; i < 80; ++i)
    {
        oMsg.GetNextParam(STW::PT_Double, &d);
        oMsg.GetNextParam(STW::PT_String, &str);
        oMsg.GetNextBlock(un1, oBlock.pBytes);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    (void)s_bQuiet;
    FuzzFrames::ReadEveryFrame<STW::ComMessageC>(pData, nSize, UnpackAll);
    return 0;
}
