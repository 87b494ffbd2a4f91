/*
 * Works out where the telescope must point to see a given point, and supplies the sub-controller
 * that can turn it there. The two functions share no state: the first reads the instrument set-up
 * afresh on each call, the second creates its controller on first use and finds it again by its id
 * later.
 */
#include "STW_Positioning.h"

#include "GMP/Point3DC.h"
#include "MAT/Inverse.h"
#include "GUI/ControllerC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace STW
{
bool ComputeSight(const GMP::Point3DC& oPoint, double& dHz, double& dV)
{
    const TPI::InstrumentSetupC oSetup;
    const TPI::InstrumentSetupC::DataS* poSetup = oSetup.Get();
    if (poSetup == nullptr)
    {
        return false;
    }
    const GMP::Point3DC oStation(poSetup->oStation.GetEast(), poSetup->oStation.GetNorth(),
                                 poSetup->oStation.GetHeight() + poSetup->fInstrumentHeight);
    double dAzimuth = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeight = 0.0;
    // The zenith angle is handed straight to the inverse, while the horizontal reading is written
    // only on success. After false a caller should use neither.
    if (MAT::InversePolar3D(oStation, oPoint, dAzimuth, dV, dSlope, dHorizontal, dHeight) != MAT::MAT_3DSolution)
    {
        return false;
    }
    dHz = TBL::ConvertHzAngle(dAzimuth);
    return true;
}

TBL::PositTelescopeControllerC* PositioningOf(GUI::ControllerC& oOwner, long lCtrlId)
{
    // An id already taken skips the creation, so repeated calls give the same controller.
    if (oOwner.GetController(lCtrlId) == nullptr &&
        !oOwner.AddController(lCtrlId, new TBL::PositTelescopeControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(lCtrlId, new TBL::PositTelescopeControllerC, false)");
        return nullptr;
    }
    auto* poPositioning = dynamic_cast<TBL::PositTelescopeControllerC*>(oOwner.GetController(lCtrlId));
    // A controller of another kind under the id also ends here, and the caller gets null.
    if (poPositioning == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poPositioning;
}
} // namespace STW
