/*
 * Holds the pages of the point computation and moves data between them when the surveyor changes
 * page. The general page writes its settings into the sets model when it is left, and the points
 * page is calculated from that model when it is entered. This makes the order in the page change
 * essential: store first, then calculate.
 */
#include "SOA_ComputePointsDialogC.h"

#include "SOA_ComputePointsControllerC.h"
#include "SOA_ComputePointsPageC.h"
#include "SOA_Defs.h"
#include "SOA_PointsOffsetPageC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Title = 139;
constexpr unsigned long TT_SOA_GENERAL_TOK = 123;
constexpr unsigned long P_POINTS_TOK = 6983;
constexpr long HELP_Map = 408;
constexpr unsigned long RV_ComputePoints = 7;
} // namespace

ComputePointsDialogC::ComputePointsDialogC(ComputePointsControllerC* poController, GUI::BaseDialogC* poMapDialog,
                                           SetsModelC* poSetsModel)
    : m_pSetsModel(poSetsModel), m_poController(poController)
{
    SetTitle(StringC(APPL_TYPE, TXT_Title));
    // Without a model no page is added, and GetGeneralPage then finds nothing.
    if (m_pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pSetsModel");
        return;
    }
    auto* poGeneral = new ComputePointsPageC(poSetsModel);
    poGeneral->SetDialogNumber(PAGE_General);
    AddPage(poGeneral, StringC(APPL_TYPE, TT_SOA_GENERAL_TOK));
    auto* poPoints = new PointsOffsetPageC(poSetsModel);
    poPoints->SetDialogNumber(PAGE_Points);
    AddPage(poPoints, StringC(0, P_POINTS_TOK));
    if (poMapDialog != nullptr)
    {
        poMapDialog->SetDialogNumber(ComputePointsControllerC::PAGE_Map);
        AddPage(poMapDialog, StringC(APPL_TYPE, ResultTexts::TT_SOA_PLOT_TOK));
    }
}

ComputePointsPageC* ComputePointsDialogC::GetGeneralPage() const
{
    return dynamic_cast<ComputePointsPageC*>(FindPage(PAGE_General));
}

void ComputePointsDialogC::OnDialogActivated()
{
    GUI::TabbedDialogC::OnDialogActivated();
    if (GUI::BaseDialogC* poMap = FindPage(ComputePointsControllerC::PAGE_Map); poMap != nullptr)
    {
        // The map page is created outside this dialog, so its help id is set here on activation.
        poMap->SetHelpId(HELP_Map);
    }
}

void ComputePointsDialogC::StoreCtrls()
{
    ComputePointsPageC* poGeneral = GetGeneralPage();
    if (poGeneral == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poGeneral->StoreCtrls();
}

void ComputePointsDialogC::OnPageChanged(short nIndex)
{
    const GUI::BaseDialogC* poNew = GetPage(nIndex);
    const long lNew = poNew == nullptr ? -1 : poNew->GetDialogNumber();
    if (lNew == ComputePointsControllerC::PAGE_Map && m_poController != nullptr)
    {
        m_poController->DrawTargets();
    }
    // m_lShownPage still names the page being left. Its settings must reach the model before the
    // points page below is calculated, or the rows would show the previous reference point.
    if (m_lShownPage == PAGE_General && GetGeneralPage() != nullptr)
    {
        GetGeneralPage()->StoreCtrls();
        GetGeneralPage()->StoreReference();
    }
    if (lNew == PAGE_Points && m_pSetsModel != nullptr)
    {
        m_pSetsModel->SetViewMode(RV_ComputePoints);
        m_pSetsModel->Calculate(CALC_Angle);
        m_pSetsModel->Calculate(CALC_Distance);
        GetPage(nIndex)->UpdateCtrls();
    }
    // Updated after the checks above, which need the old page; -1 stands for an index without a
    // page.
    m_lShownPage = lNew;
    GUI::TabbedDialogC::OnPageChanged(nIndex);
}
} // namespace SOA
