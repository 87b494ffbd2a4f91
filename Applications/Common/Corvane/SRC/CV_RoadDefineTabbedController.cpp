#include "CV_RoadDefineTabbedController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_RoadDefineController.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <initializer_list>

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TT_DEFINE_STRINGLINE_TOK = 964;
constexpr unsigned long TT_DEFINE_MANUAL_SLOPE_TOK = 572;
constexpr unsigned long NO_TOKEN = 65535;

unsigned long DefinePageToken(long lMethodId)
{
    const auto IsOneOf = [lMethodId](std::initializer_list<long> lstIds) {
        return std::find(lstIds.begin(), lstIds.end(), lMethodId) != lstIds.end();
    };
    if (IsOneOf({1, 7, 501, 508}))
    {
        return TT_DEFINE_STRINGLINE_TOK;
    }
    if (IsOneOf({4, 8, 504, 509}))
    {
        return TT_DEFINE_MANUAL_SLOPE_TOK;
    }
    UTL_ASSERT_TEXT("false");
    return NO_TOKEN;
}
} // namespace

RoadDefineTabbedControllerC::RoadDefineTabbedControllerC()
    : m_oDefineObserver(this, &RoadDefineTabbedControllerC::OnDefineNotify)
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
}

RoadDefineTabbedControllerC::~RoadDefineTabbedControllerC() = default;

RoadDefineControllerC* RoadDefineTabbedControllerC::GetDefineController() const
{
    return dynamic_cast<RoadDefineControllerC*>(GetPageController(0));
}

void RoadDefineTabbedControllerC::Setup()
{
    SetTitle(GetPanelTitle(DLG_Define));
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(GetTitle());
    }
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(0, K_CONT_TOK))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_CONT_TOK)");
    }
    SetFunctionKey(0, vFKey);
    const unsigned long unTabToken = DefinePageToken(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    auto* pRoadDefineController = new RoadDefineControllerC();
    if (!AddPage(pRoadDefineController, StringC(ODM::DbApplicationC::AT_Corvane, unTabToken)))
    {
        UTL_ASSERT_TEXT("AddPage(pRoadDefineController, StringC(ODM::DbApplicationC::AT_Corvane, unTabToken))");
        return;
    }
    pRoadDefineController->GetSubject().Attach(&m_oDefineObserver);
    if (pRoadDefineController->GetSelectionModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::TabbedControllerC::Setup();
}

void RoadDefineTabbedControllerC::OnDefineNotify(long lPageIndex, long)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto nPage = static_cast<short>(lPageIndex);
    if (poTabs->GetActivePageIndex() != nPage)
    {
        poTabs->SetActivePage(nPage);
        return;
    }
    GUI::BaseDialogC* poPage = poTabs->GetPage(nPage);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poPage->GetDialogNumber() == DLG_Define || poPage->GetDialogNumber() == DLG_DefineManualSlopeHingeOff)
    {
        poPage->UpdateCtrls();
    }
}

void RoadDefineTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    const RoadDefineControllerC* poDefine = GetDefineController();
    if (poTabs == nullptr || poDefine == nullptr || poDefine->GetSelectionModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BaseDialogC* poPage = poTabs->GetPage(nNewPage);
    if (poPage != nullptr &&
        (poPage->GetDialogNumber() == DLG_Define || poPage->GetDialogNumber() == DLG_DefineManualSlopeHingeOff))
    {
        poPage->UpdateCtrls();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void RoadDefineTabbedControllerC::OnF1Pressed()
{
    RoadDefineControllerC* poDefine = GetDefineController();
    if (poDefine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poDefine->OnF1Pressed();
}
} // namespace CV
