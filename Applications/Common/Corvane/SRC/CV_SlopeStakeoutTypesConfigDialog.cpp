/*
 * Shows the table of SlopeTypeSelectionC as check boxes and writes it back. OnDialogCreated makes
 * the boxes, UpdateCtrls ticks them from the table, and StoreCtrls copies them into the table and
 * saves it. Until StoreCtrls runs, the user's ticks live in the boxes alone, which is why
 * AnyTypeChecked reads the controls.
 */
#include "CV_SlopeStakeoutTypesConfigDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_SlopeTypeSelection.h"
#include "GUI/CheckBoxCtrlC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr unsigned short CHECK_BOX_WIDTH = 320;
constexpr unsigned long TOK_FIRST_TYPE = 971;
} // namespace

SlopeStakeoutTypesConfigDialogC::SlopeStakeoutTypesConfigDialogC()
{
    SetTitle(GetPanelTitle(DLG_SlopeStakeoutTypes));
    SetHelpId(-1);
}

void SlopeStakeoutTypesConfigDialogC::OnDialogCreated()
{
    // Box n + 1 stands for method n.
    for (long lMethod = 0; lMethod < SlopeTypeSelectionC::METHOD_COUNT; ++lMethod)
    {
        // The texts lie in a row from TOK_FIRST_TYPE: method 0 has text 971 and box id 1, method 5
        // has text 976 and box id 6.
        auto* poBox = new GUI::CheckBoxCtrlC(
            0, 0, CHECK_BOX_WIDTH, StringC(ODM::DbApplicationC::AT_Corvane, TOK_FIRST_TYPE + static_cast<unsigned long>(lMethod)));
        poBox->SetId(lMethod + 1);
        AddCtrl(poBox);
    }
    StandardDialogC::OnDialogCreated();
}

void SlopeStakeoutTypesConfigDialogC::UpdateCtrls()
{
    for (long lMethod = 0; lMethod < SlopeTypeSelectionC::METHOD_COUNT; ++lMethod)
    {
        if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(lMethod + 1)))
        {
            poBox->SetChecked(SlopeTypeSelectionC::IsOffered(lMethod));
        }
    }
    StandardDialogC::UpdateCtrls();
}

void SlopeStakeoutTypesConfigDialogC::StoreCtrls()
{
    for (long lMethod = 0; lMethod < SlopeTypeSelectionC::METHOD_COUNT; ++lMethod)
    {
        // A method whose box is not found keeps its table entry, both here and in the archive.
        if (const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(lMethod + 1)))
        {
            SlopeTypeSelectionC::SetOffered(lMethod, poBox->IsChecked());
        }
    }
    SlopeTypeSelectionC::Save();
    StandardDialogC::StoreCtrls();
}

bool SlopeStakeoutTypesConfigDialogC::AnyTypeChecked() const
{
    for (long lMethod = 0; lMethod < SlopeTypeSelectionC::METHOD_COUNT; ++lMethod)
    {
        const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(lMethod + 1));
        if (poBox != nullptr && poBox->IsChecked())
        {
            return true;
        }
    }
    return false;
}
} // namespace CV
