/*
 * Ends a tie-point check on a measurement error: the telescope is sent back through the check, and
 * only then is it settled whether the surveyor sees a message.
 */
#include "STW_TiepointCheckErrorHandler.h"

#include "ABL/MessageC.h"
#include "STW_ConfigModel.h"
#include "STW_SteerwiseAppl.h"
#include "STW_TiepointCheck.h"
#include "STW_Util.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr long lMSG_PrismNotFound = 6508;
constexpr unsigned long ulTOK_PrismNotFound = 91;
constexpr long lBUTTONS_Ok = 2;
} // namespace

TiepointCheckErrorHandlerC::TiepointCheckErrorHandlerC(TiepointCheckC* poTiepointCheck)
    : m_poTiepointCheck(poTiepointCheck)
{
    if (m_poTiepointCheck == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTiepointCheck");
    }
}

int TiepointCheckErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long lParameter)
{
    if (IsLeftToFramework(unError, nKind))
    {
        return ANS_Framework;
    }
    // Comes before the interactive test, so a check run without messages also turns the telescope
    // back.
    if (m_poTiepointCheck != nullptr)
    {
        m_poTiepointCheck->ReturnTelescope();
    }
    if (!m_bInteractive)
    {
        return ANS_Handled;
    }
    // This error gets the application's own message; the remaining ones fall through to the
    // standard handler.
    if (unError == ERR_NoPrismSmallRange)
    {
        if (SteerwiseApplC* poAppl = GetAppl())
        {
            poAppl->ShowMessage(
                ABL::MessageC(0, lMSG_PrismNotFound, ConfigModelC::APP_ID, ulTOK_PrismNotFound, lBUTTONS_Ok, -1));
        }
        return ANS_Handled;
    }
    return StandardErrorHandlerC::HandleMeasError(unError, nKind, lParameter);
}
} // namespace STW
