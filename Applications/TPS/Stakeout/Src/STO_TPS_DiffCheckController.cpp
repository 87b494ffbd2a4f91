/*
 * Puts the total station's page into the difference check, but only when the framework has taken
 * the model.
 */
#include "STO_TPS_DiffCheckController.h"

#include "STO_TPS_DiffCheckDialog.h"
#include "STO_TPS_StakeoutModel.h"

namespace STO::TPS
{
DiffCheckControllerC::DiffCheckControllerC(TpsStakeoutModelC* poModel)
{
    if (TakeModel(poModel))
        AddDialog(DLG_Page, new TpsDiffCheckDialogC(poModel), true);
}

DiffCheckControllerC::~DiffCheckControllerC() = default;
} // namespace STO::TPS
