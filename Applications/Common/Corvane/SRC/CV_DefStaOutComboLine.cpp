/*
 * Draws the defined chainage once on construction and again on each matching notice. MVI_DefStaOut
 * serves only as the signal; the value itself is read from MVI_DefSta of the active set-out model.
 */
#include "CV_DefStaOutComboLine.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace CV
{
DefStaOutComboLineC::DefStaOutComboLineC() : ChainageOutComboLineC(864, MVI_DefStaOut, SCALE_Factor)
{
    ShowDefinedChainage();
}

void DefStaOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == MVI_DefStaOut || lItemId == GUI::ModelC::ITEM_All)
    {
        ShowDefinedChainage();
    }
}

void DefStaOutComboLineC::ShowDefinedChainage()
{
    SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ShowChainage(poModel->GetChainage(MVI_DefSta));
}
} // namespace CV
