#pragma once
#include <functional>
#include "Common/StringC.h"
#include "ODM/DbErrorC.h"

namespace ABL
{
// Reports a job-database error: always to the log (code and text); with bShowUser also
// to the user, through the message handler the host installs (without one, the message
// goes to the log as well).
void ReportDbError(const ODM::DbErrorC& oError, bool bShowUser);

// The framework's error message of a job-database error (kind 3, number 9997) with the
// text built from the error, after the two log records of ReportDbError.
constexpr long MSG_DbError = 9997;
void ShowDbErrorMessage(const ODM::DbErrorC& oError);

// The platform's error report of a job-database error that an editor caught (kind 1,
// number 7777): the same log records and text as ShowDbErrorMessage, as an information box.
constexpr long MSG_ErrorReport = 7777;
void ShowErrorReport(const ODM::DbErrorC& oError);
// The same under the number of the report an application gives its own errors (the
// stake-out's search of the next point: 10005015).
void ShowNumberedErrorReport(const ODM::DbErrorC& oError, long lNumber);

// How many job-database errors were reported so far: a caller can tell whether a step
// that failed has told the user already.
unsigned long GetDbErrorReportCount();

// The form the applications call with the reporting object first; the owner only says
// who reports.
template <typename OwnerT>
void ReportDbError(const OwnerT&, const ODM::DbErrorC& oError, bool bShowUser)
{
    ReportDbError(oError, bShowUser);
}

// The host's way of showing the user message (a message box); empty to remove it.
using DbErrorMessageHandlerT = std::function<void(long lCode, const StringC& strMessage)>;
void SetDbErrorMessageHandler(DbErrorMessageHandlerT fnHandler);

// The framework's handler: the user message as the error box of ShowDbErrorMessage.
void ShowDbErrorBox(long lCode, const StringC& strMessage);
} // namespace ABL
