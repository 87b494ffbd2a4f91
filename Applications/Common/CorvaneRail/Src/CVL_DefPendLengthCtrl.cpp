#include "CVL_DefPendLengthCtrl.h"

#include "CV_SetoutModel.h"
#include "GUI/ModelC.h"

namespace CVL
{
DefPendLengthCtrlC::DefPendLengthCtrlC() : CV::DistanceOutComboLineC(LABEL_TOK, ITEM_ID)
{
}

void DefPendLengthCtrlC::OnModelItemChanged(long lItemId, long)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if ((lItemId != ITEM_ID && lItemId != GUI::ModelC::ITEM_All) || poModel == nullptr)
    {
        return;
    }
    // A length kept from an earlier pendulum means nothing while none hangs.
    if (poModel->GetDouble(MVI_DefPendLength).IsValid() && poModel->GetBool(MVI_UsePendulum))
    {
        UpdateFromModel();
        return;
    }
    ClearInput();
}
} // namespace CVL
