/*
 * Shows a check box per data kind and moves the choice between the boxes and the model's data
 * flags. A kind's index picks its label, its control id and its bit in
 * BaseControllerC::DATA_FLAG_BITS, so the three must keep one order. UpdateCtrls fills the boxes
 * from the flags and StoreCtrls writes them back. In between, a toggle of the set-ups' box arrives
 * through m_oSetupsCommand and frees or locks the observations' box.
 */
#include "EXP_LxmlConfigExportDlg.h"

#include "EXP_BaseController.h"
#include "EXP_LxmlConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr long APPL_TYPE = LxmlConfigModelC::APPL_TYPE;
constexpr unsigned short BOX_WIDTH = 320;
constexpr unsigned short OBSERVATIONS_INDENT = 30;
// The data kinds' labels by the writer's index.
constexpr unsigned long s_aulLabels[LxmlConfigExportDlgC::KIND_COUNT] = {4, 5, 6, 30, 11, 29, 12, 16, 17, 13};
} // namespace

LxmlConfigExportDlgC::LxmlConfigExportDlgC(LxmlConfigModelC* poConfigModel)
    : m_oSetupsCommand(this, &LxmlConfigExportDlgC::OnCtrlEvent)
{
    SetHelpId(HELP_ID);
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return;
    }
    // The points' box is shown, never changed: the focus starts on the codes'.
    for (int nKind = 0; nKind < KIND_COUNT; ++nKind)
    {
        // The id is the index plus one: the set-ups, index 4, get id 5 and label 11.
        AddCtrl(new GUI::CheckBoxCtrlC(CTRL_FirstKind + nKind, BOX_WIDTH, StringC(APPL_TYPE, s_aulLabels[nKind]),
                                       nKind == 0 ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite));
    }
    GetBox(KIND_Setups)->GetSubject().Attach(&m_oSetupsCommand);
    // The observations belong to the set-ups: their box stands under the set-ups' box.
    GetBox(KIND_Observations)->SetIndentation(OBSERVATIONS_INDENT);
}

// The set-ups' box was given the address of this member, so it is detached before the member goes.
LxmlConfigExportDlgC::~LxmlConfigExportDlgC() { m_oSetupsCommand.DetachAll(); }

LxmlConfigModelC* LxmlConfigExportDlgC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<LxmlConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfModel");
    }
    return poConfig;
}

GUI::CheckBoxCtrlC* LxmlConfigExportDlgC::GetBox(int nKind) const
{
    return dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(CTRL_FirstKind + nKind));
}

void LxmlConfigExportDlgC::UpdateCtrls()
{
    const LxmlConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    for (int nKind = 0; nKind < KIND_COUNT; ++nKind)
    {
        GetBox(nKind)->SetChecked(poConfig->HasDataFlags(BaseControllerC::DATA_FLAG_BITS[nKind]));
    }
    // Needs the set-ups' box filled, so it follows the loop. An observations flag without the
    // set-ups' flag ends as an unchecked box.
    ShowObservationsBox();
    GUI::StandardDialogC::UpdateCtrls();
}

void LxmlConfigExportDlgC::StoreCtrls()
{
    LxmlConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    for (int nKind = 0; nKind < KIND_COUNT; ++nKind)
    {
        const unsigned long ulBit = BaseControllerC::DATA_FLAG_BITS[nKind];
        const bool bOn = GetBox(nKind)->IsChecked();
        // The first argument carries the bit to set, the second the bit to clear; the other kinds'
        // bits are in neither.
        poConfig->ChangeDataFlags(bOn ? ulBit : 0, bOn ? 0 : ulBit);
    }
}

void LxmlConfigExportDlgC::ShowObservationsBox()
{
    GUI::CheckBoxCtrlC* poObservations = GetBox(KIND_Observations);
    if (GetBox(KIND_Setups)->IsChecked())
    {
        poObservations->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        return;
    }
    // Greying is not enough, because StoreCtrls reads disabled boxes too. Choosing the set-ups
    // again frees the box but does not bring the check back.
    poObservations->SetChecked(false);
    poObservations->SetCtrlState(GUI::BaseCtrlC::CS_Disabled);
}

void LxmlConfigExportDlgC::OnCtrlEvent(long lEvent, long)
{
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled)
    {
        ShowObservationsBox();
    }
}
} // namespace EXP
