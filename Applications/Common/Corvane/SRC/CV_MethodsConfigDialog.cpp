/*
 * Shows the set-out methods as check boxes and turns the ticks into the method flags.
 * OnDialogCreated adds only the boxes whose methods are available; the later steps walk the same
 * table and pass over a box that GetCtrl does not find. UpdateCtrls fills the boxes from the flags
 * in memory, and StoreCtrls writes them back and then stores the whole set.
 */
#include "CV_MethodsConfigDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_MenuConfig.h"
#include "GUI/CheckBoxCtrlC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr unsigned short BOX_WIDTH = 320;
constexpr long NO_METHOD = 0;

// A box stands for a stake method and the check method of the same family.
struct MethodBoxS
{
    long lBoxId;
    unsigned long ulLabelTok;
    // NO_METHOD for a family with a check method only, such as box 9 with 507.
    long lStakeId;
    long lCheckId;
};

// In the order in which the page shows them.
constexpr MethodBoxS s_aBoxes[] = {{1, 434, 1, 501},   {2, 365, 7, 508},   {3, 435, 3, 503},
                                   {5, 436, 4, 504},   {6, 954, 8, 509},   {4, 437, 2, 502},
                                   {7, 438, 5, 505},   {8, 439, 6, 506},   {9, 440, NO_METHOD, 507}};
// Individual stringlines follow the stringline box: the page shows the state only.
constexpr long BOX_IndivStringline = 2;

bool IsBoxAvailable(const MethodBoxS& oBox)
{
    // NO_METHOD is ruled out first because IsSetoutMethodAvailable does not test whether an id is
    // a method: with a road job alone it answers true for any number.
    return (oBox.lStakeId != NO_METHOD && IsSetoutMethodAvailable(oBox.lStakeId)) ||
           IsSetoutMethodAvailable(oBox.lCheckId);
}
} // namespace

MethodsConfigDialogC::MethodsConfigDialogC()
{
    SetDialogNumber(DLG_MC_Methods);
    SetTitle(GetPanelTitle(DLG_MC_Methods));
    SetHelpId(-1);
}

void MethodsConfigDialogC::OnDialogCreated()
{
    for (const MethodBoxS& oBox : s_aBoxes)
    {
        if (IsBoxAvailable(oBox))
        {
            const auto eState = oBox.lBoxId == BOX_IndivStringline ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite;
            AddCtrl(new GUI::CheckBoxCtrlC(oBox.lBoxId, BOX_WIDTH,
                                           StringC(ODM::DbApplicationC::AT_Corvane, oBox.ulLabelTok), eState));
        }
    }
    StandardDialogC::OnDialogCreated();
}

void MethodsConfigDialogC::UpdateCtrls()
{
    for (const MethodBoxS& oBox : s_aBoxes)
    {
        if (auto* poCheckBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(oBox.lBoxId)))
        {
            // One flag is enough to fill the box, since StoreCtrls gives both methods of a family
            // the same value; the check method is the one that every box has.
            poCheckBox->SetChecked(IsSetoutMethodEnabled(oBox.lCheckId));
        }
    }
    StandardDialogC::UpdateCtrls();
}

void MethodsConfigDialogC::StoreCtrls()
{
    for (const MethodBoxS& oBox : s_aBoxes)
    {
        // A box that was not added leaves its flags alone, so a choice made with other jobs
        // survives a store.
        if (const auto* poCheckBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(oBox.lBoxId)))
        {
            if (oBox.lStakeId != NO_METHOD)
            {
                SetSetoutMethodEnabled(oBox.lStakeId, poCheckBox->IsChecked());
            }
            SetSetoutMethodEnabled(oBox.lCheckId, poCheckBox->IsChecked());
        }
    }
    // A store the medium refuses shows its cause in the settings' error box.
    StoreMethodsCfgSetData();
    StandardDialogC::StoreCtrls();
}

bool MethodsConfigDialogC::IsAnyMethodChecked() const
{
    for (const MethodBoxS& oBox : s_aBoxes)
    {
        const auto* poCheckBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(oBox.lBoxId));
        // Only boxes on the page count; a flag that is on for an unavailable method does not.
        if (poCheckBox != nullptr && poCheckBox->IsChecked())
        {
            return true;
        }
    }
    return false;
}
} // namespace CV
