// Bytes from the machine PC's line: any of them decode as a frame or are refused, and every
// unpack and read of a decoded message stays inside its data block and asserts nothing: only
// the unpacks of another id than the message's, which no caller makes, are reported.
#include "STW_ComMessage.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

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
bool OnlyWrongIdsReported()
{
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        if (!std::string_view(oReport.strExpression).ends_with(" == GetMsgId()"))
        {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    (void)s_bQuiet;
    if (nSize > 1024)
    {
        return 0;
    }
    // Every wrong-id unpack is reported: the kept reports would grow with each input.
    UTL::ClearAssertionReports();
    for (size_t nStart = 0; nStart < nSize; ++nStart)
    {
        STW::ComMessageC oMsg;
        if (oMsg.Decode(pData + nStart, static_cast<uint16_t>(nSize - nStart)))
        {
            UnpackAll(oMsg);
        }
    }
    if (!OnlyWrongIdsReported())
    {
        __builtin_trap(); // what a peer sent reached an assertion
    }
    return 0;
}
