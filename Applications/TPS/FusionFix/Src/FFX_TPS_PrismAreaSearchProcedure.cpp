/*
 * Decides how a lost prism is searched for and starts the search on the tracking controller.
 * SetMode comes first and opens a new course; SetScanDirection360 may then supply a direction, and
 * Start tells the machine system what begins before launching it. Search measures the current
 * angles, lets the course decide whether a new window is due, and passes the window or the wide
 * sweep to the controller. The window lives in m_oCourse, so a continued search can use it again.
 */
#include "FFX_TPS_PrismAreaSearchProcedure.h"

#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_MainTrackController.h"
#include "STW_CurrentAngles.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <numbers>

namespace FFX::TPS
{
namespace
{
// 200 gon make half a turn; multiplying by this turns gon into radians.
constexpr double dGON = std::numbers::pi / 200.0;
// The band starts this far behind the direction and ends just short of it a turn later.
constexpr double dBAND_START = 1.51 * dGON;
constexpr double dBAND_END = 1.52 * dGON;
// Enters only the logged angle, not the window.
constexpr double dBAND_SHOWN = 1.01 * dGON;
constexpr double dBAND_UP = 20.0 * dGON;
constexpr double dBAND_DOWN = 15.0 * dGON;
constexpr int nKIND_SmallWindow = 1;
constexpr int nKIND_Wide = 2;
} // namespace

// The controller passes itself in while its own members are still being built, so the pointer may
// only be stored and tested here, not called through.
PrismAreaSearchProcedureC::PrismAreaSearchProcedureC(MainTrackControllerC* poMeasController)
    : m_poMeasController(poMeasController)
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasController");
    }
}

// An unknown mode, 10 for example, is turned away before anything changes. Otherwise the previous
// mode is kept for RestoreMode, one level deep, and any earlier direction is dropped, so
// SetScanDirection360 has to be called after this.
bool PrismAreaSearchProcedureC::SetMode(int nMode, bool bAutomatic)
{
    const bool bKnown = nMode == MODE_AroundPosition || nMode == MODE_InstrumentWindow ||
                        (nMode >= MODE_Band && nMode <= MODE_Wide360);
    if (!bKnown)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_oCourse.Begin();
    m_nSavedMode = m_nMode;
    m_dDirectionHz = dNO_DIRECTION;
    m_nMode = nMode;
    m_bAutomatic = bAutomatic;
    // Only mode 13 turns left at first; SetScanDirection360 can still override this.
    m_bTurnRight = nMode != MODE_BandLeft;
    return true;
}

void PrismAreaSearchProcedureC::RestoreMode()
{
    m_oCourse.Resume();
    m_nMode = m_nSavedMode;
}

void PrismAreaSearchProcedureC::SetScanDirection360(bool bTurnRight, double dDirection)
{
    UTL_LOG(UTL::LOG_Debug, "SetScanDirection360: %d, %f\n", bTurnRight ? 1 : 0, dDirection);
    m_bTurnRight = bTurnRight;
    m_dDirectionHz = dDirection;
}

void PrismAreaSearchProcedureC::GetStartPosition(double& dHz, double& dV) const
{
    m_oCourse.GetStartPosition(dHz, dV);
}

void PrismAreaSearchProcedureC::Start()
{
    UTL_LOG(UTL::LOG_Debug, "search prism\n");
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    m_poMeasController->StopMeasurement();
    ComInterfaceC* poLink = ComInterfaceC::Instance();
    // Only an automatic search depends on the instrument's search kind: the small window starts
    // the ATR search and ignores the mode, the wide kind goes on to Search below, and any other
    // kind reports the prism as not found without searching. A commanded search goes straight to
    // Search.
    if (m_bAutomatic)
    {
        TPI::PrismSearchConfigC oConfig;
        if (!oConfig.Get())
        {
            UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
        }
        const int nKind = oConfig.GetSearchKind();
        if (nKind == nKIND_SmallWindow)
        {
            poLink->SendATRSearch();
            m_poMeasController->StartAtrWindowSearch();
            return;
        }
        if (nKind != nKIND_Wide)
        {
            poLink->SendPrismNotFound();
            return;
        }
    }
    poLink->SendWideSweep();
    Search();
}

bool PrismAreaSearchProcedureC::GetCurrentAngles(double& dHz, double& dV) const
{
    UTL_LOG(UTL::LOG_Debug, "handle: %d\n", static_cast<int>(static_cast<int16_t>(TPI::Sensor()->GetMeasHandleLast())));
    return STW::MeasureCurrentAngles(dHz, dV);
}

void PrismAreaSearchProcedureC::Search()
{
    double dHz = 0.0;
    double dV = 0.0;
    if (!GetCurrentAngles(dHz, dV))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    UTL_LOG(UTL::LOG_Debug, "360 cur: %f\n", dHz);
    // A new window is computed only when the course asks for one; otherwise the window it already
    // holds is swept again.
    if (m_oCourse.Aim(dHz, dV))
    {
        ComputeWindow(dHz, dV);
    }
    else
    {
        UTL_LOG(UTL::LOG_Debug, "CONTINUE SEARCH\n");
    }
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    // The instrument's own 360-degree search takes no window, so it branches off before the window
    // is read.
    if (m_nMode == MODE_Wide360)
    {
        m_poMeasController->StartWideSweepSearch();
        return;
    }
    const STW::SearchWindowS& oWindow = m_oCourse.GetWindow();
    UTL_LOG(UTL::LOG_Debug, "Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", oWindow.dHzLeft,
            oWindow.dHzRight, oWindow.dVUpper, oWindow.dVLower);
    m_poMeasController->StartAreaSearch(oWindow.dHzLeft, oWindow.dHzRight, oWindow.dVUpper, oWindow.dVLower);
}

// Mode 14 matches no branch and sets no window, yet the course is settled with the current Hz in
// every mode, after any window has been set.
void PrismAreaSearchProcedureC::ComputeWindow(double dHz, double dV)
{
    if (m_nMode == MODE_AroundPosition)
    {
        m_oCourse.SetWindow(STW::SearchWindowS::AroundDirection(dHz, dV));
    }
    else if (m_nMode == MODE_InstrumentWindow)
    {
        // The instrument's window whole, however high.
        m_oCourse.SetWindow(STW::SearchWindowS::FromInstrumentWindow(0.0));
    }
    else if (m_nMode >= MODE_Band && m_nMode <= MODE_BandLeft)
    {
        m_oCourse.SetWindow(ComputeBand(dHz, dV));
    }
    m_oCourse.Settle(dHz);
}

STW::SearchWindowS PrismAreaSearchProcedureC::ComputeBand(double dHz, double dV) const
{
    double dFrom = dHz;
    // The exact comparison works because the marker is only ever assigned, never calculated. A
    // given direction replaces the current Hz alone; the height of the band still follows the
    // current V.
    if (m_dDirectionHz != dNO_DIRECTION)
    {
        UTL_LOG(UTL::LOG_Debug, "360 direction with current hz\n");
        dFrom = m_dDirectionHz;
    }
    STW::SearchWindowS oBand;
    // V is counted from the zenith, so up means a smaller angle: at 100 gon the band reaches from
    // 80 to 115 gon.
    oBand.dVUpper = dV - dBAND_UP;
    oBand.dVLower = dV + dBAND_DOWN;
    // The window runs clockwise from left to right over a turn less 0.01 gon.
    if (!m_bTurnRight)
    {
        // From 100 gon the left edge is 101.52 and the right edge 101.51, so the clockwise way
        // between them is 399.99 gon.
        oBand.dHzLeft = dFrom + dBAND_END;
        oBand.dHzRight = dFrom + dBAND_START;
        UTL_LOG(UTL::LOG_Debug, "360 direction left - cur: %f\n", oBand.dHzLeft + dBAND_SHOWN);
    }
    else
    {
        // From 100 gon the edges are 98.49 and 98.48, again 399.99 gon clockwise. They are not
        // wrapped here: from 0 gon the left edge is -1.51.
        oBand.dHzLeft = dFrom - dBAND_START;
        oBand.dHzRight = dFrom - dBAND_END;
        UTL_LOG(UTL::LOG_Debug, "360 direction right - cur: %f\n", oBand.dHzLeft + dBAND_SHOWN);
    }
    return oBand;
}
} // namespace FFX::TPS
