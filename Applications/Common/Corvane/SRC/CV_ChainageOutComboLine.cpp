#include "CV_ChainageOutComboLine.h"

#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
ChainageOutComboLineC::ChainageOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode)
    : RoadComboLineC(IC_Chainage, lItemId, eScaleMode)
{
    SetLabelTok(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    InitOutputLine("ChainageOutComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    AttachCtrlObserver(&GetSubject());
}

void ChainageOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GetItemId() || lItemId == GUI::ModelC::ITEM_All)
    {
        UpdateFromModel();
    }
}
} // namespace CV
