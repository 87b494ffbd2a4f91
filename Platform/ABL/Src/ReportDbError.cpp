#include "ABL/ReportDbError.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
DbErrorMessageHandlerT& Handler()
{
    static DbErrorMessageHandlerT s_fnHandler;
    return s_fnHandler;
}

unsigned long& ReportCount()
{
    static unsigned long s_ulCount = 0;
    return s_ulCount;
}
} // namespace

unsigned long GetDbErrorReportCount()
{
    return ReportCount();
}

void ReportDbError(const ODM::DbErrorC& oError, bool bShowUser)
{
    ++ReportCount();
    UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
    UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
    if (!bShowUser)
    {
        return;
    }
    const StringC strMessage =
        StringC::Format(L"Job database error %ld:\n%s", oError.GetCode(), StringC::FromUtf8(oError.GetText()).GetWStr());
    if (Handler())
    {
        Handler()(oError.GetCode(), strMessage);
        return;
    }
    UTL_LOG(UTL::LOG_Error, "user message: %s\n", strMessage.ToUtf8().c_str());
}

void SetDbErrorMessageHandler(DbErrorMessageHandlerT fnHandler) { Handler() = std::move(fnHandler); }
} // namespace ABL
