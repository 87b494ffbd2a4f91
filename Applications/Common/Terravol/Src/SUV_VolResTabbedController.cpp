#include "SUV_VolResTabbedController.h"

#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Map.h"
#include "SUV_Model.h"
#include "SUV_VolResSummaryDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 66;
constexpr unsigned long TT_SUV_SUMMARY_TOK = 28;
constexpr unsigned long TT_SUV_DETAILS_TOK = 29;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long DLG_Summary = 1;
constexpr long DLG_Details = 2;
} // namespace

VolResSummaryControllerC::VolResSummaryControllerC(SurVolModelC* poModel) : ResultPageControllerC(poModel)
{
    AddDialog(DLG_Summary, new VolResSummaryDialogC(poModel), true);
}

VolResDetailsControllerC::VolResDetailsControllerC(SurVolModelC* poModel) : ResultPageControllerC(poModel)
{
    AddDialog(DLG_Details, new VolResDetailsDialogC(poModel), true);
}

VolResTabbedControllerC::VolResTabbedControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("TabbedControllerC::SetModel(pModel)");
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    GetTabbedDialog()->SetTitle(GetTitle());
    m_pVolResSummaryCtrl = new VolResSummaryControllerC(poModel);
    if (!AddPage(m_pVolResSummaryCtrl, StringC(APPL_TYPE, TT_SUV_SUMMARY_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pVolResSummaryCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_SUMMARY_TOK))");
        m_pVolResSummaryCtrl = nullptr;
    }
    m_pVolResDetailsCtrl = new VolResDetailsControllerC(poModel);
    if (!AddPage(m_pVolResDetailsCtrl, StringC(APPL_TYPE, TT_SUV_DETAILS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pVolResDetailsCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_DETAILS_TOK))");
        m_pVolResDetailsCtrl = nullptr;
    }
    m_pVolResMapCtrl = AddResultMapPage(
        *this, poModel, "AddPage(m_pVolResMapCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_MAP_TOK))");
    if (m_pVolResMapCtrl != nullptr)
    {
        m_pVolResMapCtrl->SetVolumeMap();
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, K_CONT_TOK), 0xFFFF, true, this});
}

void VolResTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    if (lExitCode == GUI::EC_KEY_QUIT || lExitCode == GUI::EC_KEY_CONT)
    {
        Close(lExitCode);
    }
}

void VolResTabbedControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
}

void VolResTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    OnResultPageSelected(nPageIndex, m_pVolResMapCtrl);
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}

void VolResTabbedControllerC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SUV
