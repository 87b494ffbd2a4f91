#include "ABL/QuickCodeHandlerC.h"

#include "ABL/SetupStateC.h"
#include "GUI/AppManagerC.h"

namespace ABL
{
namespace
{
QuickCodeHandlerC*& ActiveHandler()
{
    static QuickCodeHandlerC* s_poActive = nullptr;
    return s_poActive;
}
} // namespace

QuickCodeHandlerC::~QuickCodeHandlerC()
{
    Activate(false);
    GUI::AppManagerC::Instance().Cancel(this);
}

void QuickCodeHandlerC::Activate(bool bActive)
{
    if (bActive)
    {
        ActiveHandler() = this;
    }
    else if (ActiveHandler() == this)
    {
        ActiveHandler() = nullptr;
    }
}

bool QuickCodeHandlerC::IsActive() const
{
    return ActiveHandler() == this;
}

bool QuickCodeHandlerC::HandToSetUp()
{
    if (!m_bCode || (m_lKind != KIND_Station && m_lKind != KIND_StationOther))
    {
        return false;
    }
    SetupStateC::Continue(m_lKind == KIND_Station ? SetupStateC::CMD_ContinueKind4 : SetupStateC::CMD_ContinueKind5,
                          m_strCode);
    Release();
    return true;
}

void QuickCodeHandlerC::Dispatch(const std::function<void()>& fnMeasure)
{
    if (!m_bCode)
    {
        return;
    }
    if (m_lKind == KIND_Measure || m_lKind == KIND_MeasureOther)
    {
        fnMeasure();
        return;
    }
    HandToSetUp();
}

bool QuickCodeHandlerC::EnterCode(long lKind, const StringC& strCode)
{
    QuickCodeHandlerC* poHandler = ActiveHandler();
    if (poHandler == nullptr || strCode.IsEmpty())
    {
        return false;
    }
    poHandler->m_bCode = true;
    poHandler->m_lKind = lKind;
    poHandler->m_strCode = strCode;
    GUI::AppManagerC::Instance().Post(poHandler,
                                      [poHandler, lKind]() { poHandler->m_oSubject.Notify(EVT_ValidCode, lKind); });
    return true;
}
} // namespace ABL
