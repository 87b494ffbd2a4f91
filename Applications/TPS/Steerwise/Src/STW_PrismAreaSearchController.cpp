#include "STW_PrismAreaSearchController.h"

#include "MAT/Angle.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

namespace STW
{
PrismAreaSearchControllerC::PrismAreaSearchControllerC(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
    : TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_UserWindow)
{
    GetPrismSearchConfig();
    // The ranges come into one turn, so a right edge left of the left edge wraps through north.
    const double dRangeHz = MAT::AdjustAngle(dHzRight - dHzLeft);
    const double dRangeV = MAT::AdjustAngle(dVLower - dVUpper);
    const double dCenterHz = MAT::AdjustAngle(dHzLeft + dRangeHz / 2.0);
    const double dCenterV = MAT::AdjustAngle(dVUpper + dRangeV / 2.0);
    UTL_LOG(UTL::LOG_Debug, "Temp PS Window: dCenterHz=%f dCenterV=%f dRangeHz=%f dRangeV=%f\n", dCenterHz, dCenterV,
            dRangeHz, dRangeV);
    SetPrismSearchConfig(true, dCenterHz, dCenterV, dRangeHz, dRangeV);
}

PrismAreaSearchControllerC::~PrismAreaSearchControllerC()
{
    SetPrismSearchConfig(m_bSavedWindowOn, m_dSavedHzCenter, m_dSavedVCenter, m_dSavedHzRange, m_dSavedVRange);
}

bool PrismAreaSearchControllerC::Close(long lExitCode)
{
    if (lExitCode == TBL::PrismSearchControllerC::EC_Found)
    {
        return TBL::PrismSearchControllerC::Close(EC_Found);
    }
    return TBL::PrismSearchControllerC::Close(IsRepeat() ? EC_Repeat : EC_NotFound);
}

void PrismAreaSearchControllerC::GetPrismSearchConfig()
{
    CPI::PrismSearchConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
    }
    m_bSavedWindowOn = oConfig.GetUserWindow() == 1;
    m_dSavedHzCenter = oConfig.GetWindowHzCenter();
    m_dSavedVCenter = oConfig.GetWindowVCenter();
    m_dSavedHzRange = oConfig.GetWindowHzRange();
    m_dSavedVRange = oConfig.GetWindowVRange();
}

void PrismAreaSearchControllerC::SetPrismSearchConfig(bool bWindowOn, double dHzCenter, double dVCenter, double dHzRange,
                                                      double dVRange)
{
    CPI::PrismSearchConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
    }
    oConfig.SetUserWindow(bWindowOn);
    oConfig.SetWindowHzCenter(dHzCenter);
    oConfig.SetWindowVCenter(dVCenter);
    oConfig.SetWindowHzRange(dHzRange);
    oConfig.SetWindowVRange(dVRange);
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Activate()");
    }
}
} // namespace STW
