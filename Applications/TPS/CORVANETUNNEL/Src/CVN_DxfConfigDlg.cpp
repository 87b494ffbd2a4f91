/*
 * Shows the DXF settings and copies them between the controls and the model. OnDialogCreated
 * builds the controls, UpdateCtrls fills them from the model, and StoreCtrls writes them back. The
 * two boxes that switch a limit on also report their toggles through m_oCtrlCommand; OnCtrlChanged
 * puts these into the model at once, so that UpdateCtrlStates can grey the limit lines from the
 * model's flags alone.
 */
#include "CVN_DxfConfigDlg.h"

#include "CVN_DxfConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Title = 1065;
constexpr unsigned long TOK_PerRow = 1066;
constexpr unsigned long TOK_CutAreas = 1067;
constexpr unsigned long TOK_Closed = 1068;
constexpr unsigned long TOK_VertUsed = 1069;
constexpr unsigned long TOK_VertLimit = 1070;
constexpr unsigned long TOK_TunnelUsed = 1071;
constexpr unsigned long TOK_TunnelLimit = 1072;
constexpr unsigned short CHECK_WIDTH = 200;
constexpr unsigned short INDENTATION = 28;
} // namespace

DxfConfigDlgC::DxfConfigDlgC(DxfConfigModelC* poModel) : m_oCtrlCommand(this, &DxfConfigDlgC::OnCtrlChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
    SetHelpId(CONTEXT_Number, 0);
}

// The boxes' subjects were given the address of m_oCtrlCommand, so it is detached before the
// member is destroyed.
DxfConfigDlgC::~DxfConfigDlgC() { m_oCtrlCommand.DetachAll(); }

DxfConfigModelC* DxfConfigDlgC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<DxfConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
    return poModel;
}

// With bReportsChanges the toggles of the box also reach OnCtrlChanged; without it the box is read
// only when the page is stored.
GUI::CheckBoxCtrlC* DxfConfigDlgC::AddCheckBox(long lId, unsigned long ulLabel, bool bReportsChanges)
{
    auto* poBox = new GUI::CheckBoxCtrlC(lId, CHECK_WIDTH, StringC(TEXTS, ulLabel));
    AddCtrl(poBox);
    if (bReportsChanges)
    {
        poBox->GetSubject().Attach(&m_oCtrlCommand);
    }
    return poBox;
}

GUI::ComboLineCtrlC* DxfConfigDlgC::AddLimitLine(long lId, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(TEXTS, ulLabel);
    // Set in from the edge, as the line belongs to the box added just before it.
    poLine->SetIndentation(INDENTATION);
    AddCtrl(poLine);
    return poLine;
}

void DxfConfigDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetTitle(StringC(TEXTS, TOK_Title));
    m_poPerRow = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, CTRL_ProfilesPerRow);
    m_poPerRow->SetLabel(TEXTS, TOK_PerRow);
    // The range comes from the model's own constants, so the page and the model share one
    // definition of it.
    m_poPerRow->GetIntegerInputCtrl()->SetRange(static_cast<double>(DxfConfigModelC::PROFILES_PER_ROW_MIN),
                                                static_cast<double>(DxfConfigModelC::PROFILES_PER_ROW_MAX));
    AddCtrl(m_poPerRow);
    // These two boxes grey nothing out, so they need not report changes.
    m_poCutAreas = AddCheckBox(CTRL_CutAreas, TOK_CutAreas, false);
    m_poClosed = AddCheckBox(CTRL_ClosedProfile, TOK_Closed, false);
    m_poVertUsed = AddCheckBox(CTRL_VertLimitUsed, TOK_VertUsed, true);
    m_poVertLimit = AddLimitLine(CTRL_VertLimit, TOK_VertLimit);
    m_poTunnelUsed = AddCheckBox(CTRL_TunnelLimitUsed, TOK_TunnelUsed, true);
    m_poTunnelLimit = AddLimitLine(CTRL_TunnelLimit, TOK_TunnelLimit);
}

void DxfConfigDlgC::UpdateCtrls()
{
    const DxfConfigModelC* poModel = GetConfigModel();
    // The controls are made together in OnDialogCreated, so testing the first one tells whether
    // the page has been built.
    if (poModel == nullptr || m_poPerRow == nullptr)
    {
        return;
    }
    m_poCutAreas->SetChecked(poModel->IsCutAreasDrawn());
    m_poClosed->SetChecked(poModel->IsMeasProfileClosed());
    m_poVertUsed->SetChecked(poModel->IsVertOffsetLimitUsed());
    m_poTunnelUsed->SetChecked(poModel->IsTunnelOffsetLimitUsed());
    m_poPerRow->GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->GetProfilesPerRow()));
    m_poVertLimit->GetDistanceInputCtrl()->SetValue(poModel->GetVertOffsetLimit());
    m_poTunnelLimit->GetDistanceInputCtrl()->SetValue(poModel->GetTunnelOffsetLimit());
    // The greying follows the model's flags, the same ones the boxes were just set from.
    UpdateCtrlStates();
    GUI::StandardDialogC::UpdateCtrls();
}

void DxfConfigDlgC::StoreCtrls()
{
    DxfConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr || m_poPerRow == nullptr)
    {
        return;
    }
    poModel->SetCutAreasDrawn(m_poCutAreas->IsChecked());
    poModel->SetMeasProfileClosed(m_poClosed->IsChecked());
    poModel->SetVertOffsetLimitUsed(m_poVertUsed->IsChecked());
    poModel->SetTunnelOffsetLimitUsed(m_poTunnelUsed->IsChecked());
    // The input gives a double; the cast cuts off any fraction, so 4.7 would become 4.
    poModel->SetProfilesPerRow(static_cast<long>(m_poPerRow->GetIntegerInputCtrl()->GetValue()));
    // Both limits are stored even while unused, so a greyed number stays in the model for when its
    // box is ticked again.
    poModel->SetVertOffsetLimit(m_poVertLimit->GetDistanceInputCtrl()->GetValue());
    poModel->SetTunnelOffsetLimit(m_poTunnelLimit->GetDistanceInputCtrl()->GetValue());
}

void DxfConfigDlgC::UpdateCtrlStates()
{
    const DxfConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr || m_poVertLimit == nullptr)
    {
        return;
    }
    // A box that is off means a flag of false, which becomes GreyOut(true); ticking it makes the
    // line usable again.
    m_poVertLimit->GreyOut(!poModel->IsVertOffsetLimitUsed());
    m_poTunnelLimit->GreyOut(!poModel->IsTunnelOffsetLimitUsed());
}

void DxfConfigDlgC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    DxfConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr || lEvent != GUI::BaseCtrlC::EVT_Toggled)
    {
        return;
    }
    if (lCtrlId == CTRL_VertLimitUsed)
    {
        // The flag must be in the model before UpdateCtrlStates below reads it. Only the flag is
        // taken over; a number typed in the limit line waits for StoreCtrls.
        poModel->SetVertOffsetLimitUsed(m_poVertUsed->IsChecked());
    }
    else if (lCtrlId == CTRL_TunnelLimitUsed)
    {
        poModel->SetTunnelOffsetLimitUsed(m_poTunnelUsed->IsChecked());
    }
    else
    {
        // Another control has no limit line to grey, so the states stay as they are.
        return;
    }
    UpdateCtrlStates();
}
} // namespace CVN
