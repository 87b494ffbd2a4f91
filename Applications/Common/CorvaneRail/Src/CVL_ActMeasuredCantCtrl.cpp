/*
 * Decides on each model change whether the measured cant is shown or cleared. Rule methods leave
 * this to the base class; for other methods the checks here apply.
 */
#include "CVL_ActMeasuredCantCtrl.h"

#include "CVL_RailSetoutMethodContainer.h"
#include "CVL_RailSetoutModel.h"
#include "CV_ConfigContainer.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace CVL
{
ActMeasuredCantCtrlC::ActMeasuredCantCtrlC() : MutableDistanceOutComboLineC(LABEL_TOK, ITEM_ID)
{
}

void ActMeasuredCantCtrlC::OnModelItemChanged(long lItemId, long lArgument)
{
    const auto* poModel = dynamic_cast<const RailSetoutModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (RailSetoutMethodContainerC::IsRuleMethod(CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
    {
        MutableDistanceOutComboLineC::OnModelItemChanged(lItemId, lArgument);
        return;
    }
    // ITEM_All announces a change of the whole model, so it counts as a change of this item too.
    if (lItemId != ITEM_ID && lItemId != GUI::ModelC::ITEM_All)
    {
        return;
    }
    if (poModel->GetBool(MVI_MeasureCant) && poModel->GetDouble(MVI_ActMeasCant).IsValid() &&
        !poModel->GetMeasure2ndPtSuperElev())
    {
        UpdateFromModel();
        return;
    }
    // If any one of the three conditions fails, the field is emptied, so an earlier cant does not
    // stay on view.
    ClearInput();
}
} // namespace CVL
