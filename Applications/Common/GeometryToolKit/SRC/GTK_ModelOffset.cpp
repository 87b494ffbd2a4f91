// The parallel offset line of the model's line.
#include "GTK_Model.h"

#include "GTK_Reference2D.h"

#include "GUI/BusyIndicatorC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned short QUESTION_LIMIT = 100;
constexpr unsigned short BUSY_LIMIT = 20;
constexpr long MSG_MANY_ELEMENTS = 8056;

GUI::FKeyDef Key(unsigned long ulToken)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(COMMON_TEXTS, ulToken);
    return oKey;
}

// The message of a failed offset computation by its result code.
void ShowOffsetFailure(ResultT nResult)
{
    // Codes 2, 4 and 8 have their own message and text, numbered consecutively: code 4 gives step
    // 1, so message 8058 with token 10880. Any other code, 3 for instance, keeps 8060 with 10882.
    long lNumber = 8060;
    unsigned long ulToken = 10882;
    if (nResult == 2 || nResult == 4 || nResult == 8)
    {
        const long lStep = nResult == 2 ? 0 : nResult == 4 ? 1 : 2;
        lNumber = 8057 + lStep;
        ulToken = 10879 + static_cast<unsigned long>(lStep);
    }
    GUI::MessageDialogC oBox(1);
    oBox.SetMessageId(1, lNumber);
    oBox.SetText(StringC(COMMON_TEXTS, ulToken));
    oBox.SetFunctionKey(GUI::FKEY_F4, Key(5457));
    oBox.Run();
}
} // namespace

bool GtkModelC::CreateOffsetReferenceGeometry(double dOffset)
{
    if (!m_bLinesArcsOnly)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The line as it loads, its toolkit record left as it is.
    const std::uint32_t eState = m_eDesignState;
    // DES_Import holds only for this one call. The old state is put back before the result is
    // tested, so the early return leaves it as it was too.
    m_eDesignState = DES_Import;
    const bool bLoaded = CreateReferenceGeometry();
    m_eDesignState = eState;
    if (!bLoaded)
    {
        return false;
    }
    // Only the plan is shifted.
    const int nType = m_poReference->GetReferenceType() == RT_Area2D ? RT_Area2D : RT_Line2D;
    auto* poPlan = new GtkReference2DC(nType, false);
    const ResultT nCopied = poPlan->CopyFrom(dynamic_cast<const GtkReference2DC*>(m_poReference), false);
    // The copy must be taken before this call, as it reads the old reference. The new plan becomes
    // m_poReference before nCopied is tested, so the failure path clears it through the same
    // DeleteReferenceGeometry as the later exits.
    DeleteReferenceGeometry();
    m_poReference = poPlan;
    if (nCopied != RES_OK)
    {
        ShowInvalidGeometry();
        DeleteReferenceGeometry();
        return false;
    }
    const std::uint32_t nElements = poPlan->GetSegmentCount();
    // Exactly 100 segments pass without a question; 101 bring it up.
    if (nElements > QUESTION_LIMIT)
    {
        GUI::MessageDialogC oAsk(2);
        oAsk.SetMessageId(2, MSG_MANY_ELEMENTS);
        oAsk.SetText(StringC(L"The selected line has more than 100 segments. The offset line computation may take "
                             L"several minutes.\nDo you want to continue?"));
        oAsk.SetFunctionKey(GUI::FKEY_F4, Key(5525));
        oAsk.SetFunctionKey(GUI::FKEY_F6, Key(5526));
        // Only the key that says no stops: the question is left to go on.
        if (oAsk.Run() == GUI::FKEY_F4)
        {
            DeleteReferenceGeometry();
            return false;
        }
    }
    ResultT nResult = RES_OK;
    {
        const GUI::BusyIndicatorC oBusy(nElements > BUSY_LIMIT);
        nResult = poPlan->ShiftParallel(dOffset);
    }
    if (nResult != RES_OK)
    {
        ShowOffsetFailure(nResult);
        DeleteReferenceGeometry();
        return false;
    }
    return true;
}
} // namespace GTK
