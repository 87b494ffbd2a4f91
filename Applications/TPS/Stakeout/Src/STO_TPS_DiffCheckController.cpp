#include "STO_TPS_DiffCheckController.h"

#include "STO_TPS_DiffCheckDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO::TPS
{
DiffCheckControllerC::DiffCheckControllerC(TpsStakeoutModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poStakeModel)");
    AddDialog(DLG_Page, new TpsDiffCheckDialogC(poModel), true);
}

DiffCheckControllerC::~DiffCheckControllerC() = default;
} // namespace STO::TPS
