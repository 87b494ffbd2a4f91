/*
 * Connects the stake-out model to the difference check page; the handling of the keys is left to
 * the base controller.
 */
#include "REF_TPS_DiffCheckController.h"

#include "REF_TPS_DiffCheckDialog.h"
#include "REF_TPS_StakeoutModel.h"

#include "UTL/Report.h"

namespace REF::TPS
{
RefTpsDiffCheckControllerC::RefTpsDiffCheckControllerC(RefTpsStakeoutModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
        // Without a model the controller stays without its page, which is built on the model.
        return;
    }
    if (!SetModel(static_cast<STO::TPS::TpsStakeoutModelC*>(poModel)))
    {
        UTL_ASSERT_TEXT("SetModel(poStakeModel)");
    }
    AddDialog(DLG_Page, new RefTpsDiffCheckDialogC(poModel), true);
}

RefTpsDiffCheckControllerC::~RefTpsDiffCheckControllerC() = default;
} // namespace REF::TPS
