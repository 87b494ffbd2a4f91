#pragma once
// What the fuzz targets of the machine links share: the input as bytes from a serial line,
// a frame decoded from each of its bytes on, and the rule that reading a decoded message
// asserts nothing but the reads of another id than the message's, which no caller makes.
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace FuzzFrames
{
inline bool OnlyWrongIdsReported()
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

// Each frame of the bytes handed to the reader; a report other than a wrong id stops the run.
template <class MessageT, class ReaderT> void ReadEveryFrame(const uint8_t* pData, size_t nSize, ReaderT fnRead)
{
    if (nSize > 1024)
    {
        return;
    }
    // Every wrong-id read is reported: the kept reports would grow with each input.
    UTL::ClearAssertionReports();
    for (size_t nStart = 0; nStart < nSize; ++nStart)
    {
        MessageT oMsg;
        if (oMsg.Decode(pData + nStart, static_cast<uint16_t>(nSize - nStart)))
        {
            fnRead(oMsg);
        }
    }
    if (!OnlyWrongIdsReported())
    {
        __builtin_trap(); // what a peer sent reached an assertion
    }
}
} // namespace FuzzFrames
