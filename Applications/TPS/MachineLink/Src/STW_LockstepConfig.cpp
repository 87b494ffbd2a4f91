#include "STW_LockstepConfig.h"

#include "TBL/MeasurementC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

namespace STW
{
void SetLockstepTracking(TPI::MeasConfigC& oMeasConfig)
{
    if (!oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_IR))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind(SDI::TPSMeasDataC::EK_IR)");
    }
    if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Lockstep))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Lockstep)");
    }
    if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Lock))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Lock)");
    }
}

bool IsTracking(int nMeasState)
{
    return nMeasState != TBL::MeasurementC::MS_Idle &&
           TPI::MeasConfigC().GetEDMMode() == TPI::MeasDataC::EM_Lockstep;
}
} // namespace STW
