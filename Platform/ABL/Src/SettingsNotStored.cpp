/*
 * Reports a settings archive that could not be written: logs the path with the system's error
 * text, then runs a message box whose number and text both come from the errno value.
 */
#include "ABL/SettingsNotStored.h"
#include "Common/StringC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <cerrno>
#include <cstring>

namespace ABL
{
namespace
{
constexpr long KIND_Error = 3;
constexpr unsigned long TOK_MediumFull = 10960;
constexpr unsigned long TOK_MediumReadOnly = 10961;
constexpr unsigned long TOK_NotStored = 10962;

unsigned long CauseText(int nError)
{
    // Space, quota and file size limits share one text. A code of 0 or one not listed, such as
    // EIO, ends at TOK_NotStored.
    if (nError == ENOSPC || nError == EDQUOT || nError == EFBIG)
    {
        return TOK_MediumFull;
    }
    return nError == EROFS || nError == EACCES || nError == EPERM ? TOK_MediumReadOnly : TOK_NotStored;
}
} // namespace

void ShowSettingsNotStored(const std::string& strPath, int nError)
{
    UTL_LOG(UTL::LOG_Error, "The settings archive %s could not be stored: %s", strPath.c_str(),
            nError != 0 ? std::strerror(nError) : "unknown cause");
    const unsigned long ulText = CauseText(nError);
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(KIND_Error, static_cast<long>(ulText));
    oBox.SetText(StringC(0, ulText));
    oBox.Run();
}
} // namespace ABL
