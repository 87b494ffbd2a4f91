#include "STO_GPS_DiffCheckController.h"

#include "STO_GPS_DiffCheckDialog.h"
#include "STO_GPS_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO::GPS
{
DiffCheckControllerC::DiffCheckControllerC(StoGpsStakeoutModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poStakeModel)");
    AddDialog(DLG_Page, new StoGpsDiffCheckDialogC(poModel), true);
}

DiffCheckControllerC::~DiffCheckControllerC() = default;
} // namespace STO::GPS
