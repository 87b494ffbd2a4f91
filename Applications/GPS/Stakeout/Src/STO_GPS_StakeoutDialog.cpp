/*
 * Supplies the receiver's stake page to the framework's stake-out dialog and has the controller
 * set the function keys again after a page change.
 */
#include "STO_GPS_StakeoutDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "STO_GPS_StakePageDialog.h"
#include "STO_GPS_StakeoutController.h"

namespace STO::GPS
{
GpsStakeoutDialogC::GpsStakeoutDialogC(GpsStakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu)
    : StakeoutDialogC(poController, poModel, bContextMenu), m_poGpsController(poController)
{
}

StakePageDialogC* GpsStakeoutDialogC::CreateStakePage()
{
    return new GpsStakePageDialogC(m_poGpsController, GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
}

void GpsStakeoutDialogC::OnPageChanged(short nIndex)
{
    // The base class handles the change first, so the controller sets the keys for its current
    // state afterwards; without a controller the keys are left alone.
    StakeoutDialogC::OnPageChanged(nIndex);
    // F3 switches the bull's-eye's scale only where the bull's-eye is shown.
    if (m_poGpsController != nullptr)
        m_poGpsController->SetMeasFunctionKeys(m_poGpsController->GetState());
}
} // namespace STO::GPS
