/*
 * Offers the total station's orientations on the graphics page and ties the stake mode to the one
 * chosen. The base page handles a change first; then orientations 7 and 8 open the stake mode for
 * editing, while the others fix it.
 */
#include "REF_TPS_GraphicsPageDialog.h"

#include "REF_TPS_ConfigModel.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"

namespace REF::TPS
{
namespace
{
constexpr long ORIENT_STATION = 7;
constexpr long ORIENT_STAKE_POINT = 8;
} // namespace

RefTpsGraphicsPageDialogC::RefTpsGraphicsPageDialogC(long lTextModule, ConfigModelC* poModel)
    : REF::OrientPointPageDialogC(lTextModule, poModel,
                                  {{269, 11}, {270, 8}, {6, 7}, {10, 2}, {11, 3}, {87, 4}, {7, 1}}, ORIENT_STATION)
{
}

void RefTpsGraphicsPageDialogC::OnOrientationChanged(long lEventId, long lArgument)
{
    REF::OrientPointPageDialogC::OnOrientationChanged(lEventId, lArgument);
    const long lKind = GetChosenOrientation();
    GUI::ComboBoxDynCtrlC* poStakeMode = m_poStakeModeCtrl->GetComboBoxInputCtrl();
    if (lKind == ORIENT_STATION || lKind == ORIENT_STAKE_POINT)
    {
        m_poStakeModeCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
    }
    else
    {
        // The other orientations guide by the line's own frame only.
        poStakeMode->SetSelectedId(poStakeMode->GetItemId(0));
        // Locked only after the first item is selected: going from orientation 7 to 11, a mode
        // picked under 7 is not left behind.
        m_poStakeModeCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
}
} // namespace REF::TPS
