#include "REP_ManagePointsTabbedController.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_ManagePointsMapController.h"
#include "REP_ManagePointsPages.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long PAGE_ARCHIVE = 4;
constexpr unsigned long TOK_NewPlane = 14;
constexpr unsigned long TT_RP_GENERAL_TOK = 15;
constexpr unsigned long TT_RP_POINTS_TOK = 16;
constexpr unsigned long TT_GSCAN_PLOT_TOK = 9873;
constexpr unsigned long TOK_EditPlane = 61;
constexpr unsigned long TOK_AddPoints = 95;
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

ManagePointsTabbedControllerC::ManagePointsTabbedControllerC(DefineReferencePlaneModelC* poModel)
    : m_poManagePoints_PointsPageController(new ManagePoints_PointsPageControllerC(poModel))
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    const bool bNew = poModel == nullptr || poModel->GetPlaneRecordRef().IsNull();
    GetTabbedDialog()->SetTitle(StringC(MODULE, bNew ? TOK_NewPlane : TOK_EditPlane));
    if (!AddPage(new ManagePointsGeneralPageControllerC(poModel, false), StringC(MODULE, TT_RP_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new ManagePointsGeneralPageControllerC(poModel), "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_RP_GENERAL_TOK))");
    }
    if (!AddPage(m_poManagePoints_PointsPageController, StringC(MODULE, TT_RP_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poManagePoints_PointsPageController, "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_RP_POINTS_TOK))");
    }
    if (!AddPage(new ManagePointsMapControllerC(poModel), StringC(MODULE, TT_GSCAN_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new ManagePointsMapControllerC(poModel), "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_GSCAN_PLOT_TOK))");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
}

DefineReferencePlaneModelC* ManagePointsTabbedControllerC::GetPlaneModel() const
{
    auto* poModel = dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void ManagePointsTabbedControllerC::OnControllerActivated()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    short nMethod = 0;
    if (!poModel->GetItemVal(Model::MI_METHOD, nMethod))
    {
        UTL_ASSERT_TEXT("poModel->GetItemVal(REP::DefineReferencePlaneModelC::MI_METHOD, nVal)");
    }
    if (nMethod == Model::METHOD_JobPoints)
    {
        SelectPage(PAGE_Points);
    }
    else
    {
        GUI::ShowInfoMessage(MODULE, TOK_AddPoints);
    }
    ConfigSetArchiveC oArchive(MODULE, PAGE_ARCHIVE);
    unsigned char ucPage = 0;
    if (poModel->GetPlaneRecordRef().IsNull() && oArchive.IsOpen() && oArchive.ReadUChar(ucPage))
    {
        SelectPage(static_cast<short>(ucPage));
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void ManagePointsTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    ConfigSetArchiveC oArchive(MODULE, PAGE_ARCHIVE, ConfigSetArchiveC::MODE_Write);
    oArchive.WriteUChar(static_cast<unsigned char>(GetTabbedDialog()->GetActivePageIndex()));
    // A store the medium refuses shows its cause in the settings' error box.
    oArchive.Store();
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void ManagePointsTabbedControllerC::OnF1Pressed()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (!poModel->ConfirmTwoPoints())
    {
        SelectPage(PAGE_Points);
        return;
    }
    if (!poModel->CheckPointsDefinePlane())
    {
        if (poModel->GetFocusRequest() == Model::FOCUS_Points)
        {
            SelectPage(PAGE_Points);
            poModel->SetFocusRequest(Model::FOCUS_None);
        }
        return;
    }
    if (!poModel->ConfirmDeltaDistMax())
    {
        SelectPage(PAGE_Points);
        return;
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace REP
