#include "CV_DistanceOutComboLine.h"

#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
DistanceOutComboLineC::DistanceOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode)
    : RoadComboLineC(IC_Distance, lItemId, eScaleMode)
{
    SetLabelTok(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    InitOutputLine("DistanceOutComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    AttachCtrlObserver(&GetSubject());
}

void DistanceOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GetItemId() || lItemId == GUI::ModelC::ITEM_All)
    {
        UpdateFromModel();
    }
}
} // namespace CV
