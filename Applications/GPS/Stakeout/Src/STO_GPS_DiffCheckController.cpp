/*
 * Puts the receiver's check page on the controller, but only when TakeModel accepts the model;
 * otherwise no page is made.
 */
#include "STO_GPS_DiffCheckController.h"

#include "STO_GPS_DiffCheckDialog.h"
#include "STO_GPS_StakeoutModel.h"

namespace STO::GPS
{
DiffCheckControllerC::DiffCheckControllerC(StoGpsStakeoutModelC* poModel)
{
    if (TakeModel(poModel))
        AddDialog(DLG_Page, new StoGpsDiffCheckDialogC(poModel), true);
}

DiffCheckControllerC::~DiffCheckControllerC() = default;
} // namespace STO::GPS
