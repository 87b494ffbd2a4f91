#include "ABL/ReportDbError.h"
#include "GUI/MessageDialogC.h"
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
StringC MessageText(const ODM::DbErrorC& oError)
{
    return StringC::Format(L"Job database error %ld:\n%s", oError.GetCode(), StringC::FromUtf8(oError.GetText()).GetWStr());
}

constexpr long KIND_Information = 1;
constexpr long KIND_Error = 3;

void ShowBox(long lKind, long lNumber, const StringC& strMessage)
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(strMessage);
    oBox.Run();
}
} // namespace

void ShowDbErrorBox(long, const StringC& strMessage)
{
    ShowBox(KIND_Error, MSG_DbError, strMessage);
}

void ShowDbErrorMessage(const ODM::DbErrorC& oError)
{
    ReportDbError(oError, false);
    ShowDbErrorBox(oError.GetCode(), MessageText(oError));
}

void ShowErrorReport(const ODM::DbErrorC& oError)
{
    ShowNumberedErrorReport(oError, MSG_ErrorReport);
}

void ShowNumberedErrorReport(const ODM::DbErrorC& oError, long lNumber)
{
    ReportDbError(oError, false);
    ShowBox(KIND_Information, lNumber, MessageText(oError));
}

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
    const StringC strMessage = MessageText(oError);
    if (Handler())
    {
        Handler()(oError.GetCode(), strMessage);
        return;
    }
    UTL_LOG(UTL::LOG_Error, "user message: %s\n", strMessage.ToUtf8().c_str());
}

void SetDbErrorMessageHandler(DbErrorMessageHandlerT fnHandler) { Handler() = std::move(fnHandler); }
} // namespace ABL
