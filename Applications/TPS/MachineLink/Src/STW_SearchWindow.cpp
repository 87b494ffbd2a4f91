/*
 * Describes a search window by its four edges and lends it to the instrument for one search. A
 * window is built from a direction or from the instrument's settings; the keeper converts its
 * edges to centre and range, writes them, and its destructor writes the saved values back. The
 * keeper must therefore live as long as the search that needs the window.
 */
#include "STW_SearchWindow.h"

#include "MAT/Angle.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STW
{
namespace
{
constexpr double dQUARTER = std::numbers::pi / 4.0;
constexpr double dTENTH = std::numbers::pi / 10.0;
constexpr double dGON = std::numbers::pi / 200.0;
} // namespace

SearchWindowS SearchWindowS::AroundDirection(double dHz, double dV)
{
    // For a direction of 0 the edges lie at -45 and 45.9 degrees, and 18 degrees above and below
    // the zenith angle. They can fall outside one turn until Normalize is called.
    return {dHz - dQUARTER, dHz + dQUARTER + dGON, dV - dTENTH, dV + dTENTH};
}

SearchWindowS SearchWindowS::FromInstrumentWindow(double dVRangeLimit)
{
    CPI::PrismSearchConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
    }
    // A limit of zero or less means no limit. The range is cut around an unchanged centre: a range
    // of 40 degrees with a limit of 30 leaves 15 to either side.
    const double dVRange = dVRangeLimit > 0.0 && oConfig.GetWindowVRange() >= dVRangeLimit ? dVRangeLimit
                                                                                           : oConfig.GetWindowVRange();
    return {oConfig.GetWindowHzCenter() - oConfig.GetWindowHzRange() / 2.0,
            oConfig.GetWindowHzCenter() + oConfig.GetWindowHzRange() / 2.0, oConfig.GetWindowVCenter() - dVRange / 2.0,
            oConfig.GetWindowVCenter() + dVRange / 2.0};
}

void SearchWindowS::Normalize()
{
    dHzLeft = MAT::AdjustAngle(dHzLeft);
    dHzRight = MAT::AdjustAngle(dHzRight);
    dVUpper = MAT::AdjustAngle(dVUpper);
    dVLower = MAT::AdjustAngle(dVLower);
}

bool SearchWindowS::IsLeftNearer(double dHz) const
{
    // The comparison is strict, so at equal distances the answer is false and the right edge
    // counts as nearer.
    return std::fabs(MAT::AngleDifference(dHzLeft, dHz)) < std::fabs(MAT::AngleDifference(dHzRight, dHz));
}

SearchWindowKeeperC::SearchWindowKeeperC(const SearchWindowS& oWindow)
{
    CPI::PrismSearchConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
    }
    // The settings are saved before the new window is written, since the destructor has only these
    // members to restore from.
    m_bSavedWindowOn = oConfig.GetUserWindow() == 1;
    m_dSavedHzCenter = oConfig.GetWindowHzCenter();
    m_dSavedVCenter = oConfig.GetWindowVCenter();
    m_dSavedHzRange = oConfig.GetWindowHzRange();
    m_dSavedVRange = oConfig.GetWindowVRange();
    // The ranges come into one turn, so a right edge left of the left edge wraps through north.
    const double dRangeHz = MAT::AdjustAngle(oWindow.dHzRight - oWindow.dHzLeft);
    const double dRangeV = MAT::AdjustAngle(oWindow.dVLower - oWindow.dVUpper);
    // Example: left 350 and right 10 degrees differ by -340, which becomes a range of 20; half of
    // it added to 350 gives 360, so the centre is 0, north. A plain mean of the edges would give
    // 180, the opposite side.
    const double dCenterHz = MAT::AdjustAngle(oWindow.dHzLeft + dRangeHz / 2.0);
    const double dCenterV = MAT::AdjustAngle(oWindow.dVUpper + dRangeV / 2.0);
    UTL_LOG(UTL::LOG_Debug, "Temp PS Window: dCenterHz=%f dCenterV=%f dRangeHz=%f dRangeV=%f\n", dCenterHz, dCenterV,
            dRangeHz, dRangeV);
    SetInstrumentWindow(true, dCenterHz, dCenterV, dRangeHz, dRangeV);
}

SearchWindowKeeperC::~SearchWindowKeeperC()
{
    // The on/off state goes back with the window, so a user window that was off is off again.
    SetInstrumentWindow(m_bSavedWindowOn, m_dSavedHzCenter, m_dSavedVCenter, m_dSavedHzRange, m_dSavedVRange);
}

void SearchWindowKeeperC::SetInstrumentWindow(bool bWindowOn, double dHzCenter, double dVCenter, double dHzRange,
                                              double dVRange)
{
    // The configuration is read first so that the settings not touched below are written back as
    // the instrument holds them.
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
    // The setters only fill the local object; Activate is the step that hands it to the
    // instrument, so it comes last.
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Activate()");
    }
}
} // namespace STW
