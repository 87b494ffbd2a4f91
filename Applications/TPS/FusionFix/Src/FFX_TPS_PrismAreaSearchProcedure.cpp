#include "FFX_TPS_PrismAreaSearchProcedure.h"

#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_MainTrackController.h"
#include "MAT/Angle.h"
#include "STW_CurrentAngles.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <numbers>

namespace FFX::TPS
{
namespace
{
constexpr double dGON = std::numbers::pi / 200.0;
// The band starts this far behind the direction and ends just short of it a turn later.
constexpr double dBAND_START = 1.51 * dGON;
constexpr double dBAND_END = 1.52 * dGON;
constexpr double dBAND_SHOWN = 1.01 * dGON;
constexpr double dBAND_UP = 20.0 * dGON;
constexpr double dBAND_DOWN = 15.0 * dGON;
constexpr int nKIND_SmallWindow = 1;
constexpr int nKIND_Wide = 2;
} // namespace

PrismAreaSearchProcedureC::PrismAreaSearchProcedureC(MainTrackControllerC* poMeasController)
    : m_poMeasController(poMeasController)
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasController");
    }
}

bool PrismAreaSearchProcedureC::SetMode(int nMode, bool bAutomatic)
{
    const bool bKnown = nMode == MODE_AroundPosition || nMode == MODE_InstrumentWindow ||
                        (nMode >= MODE_Band && nMode <= MODE_Wide360);
    if (!bKnown)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_bSavedFirstSearch = m_bFirstSearch;
    m_nSavedMode = m_nMode;
    m_dDirectionHz = dNO_DIRECTION;
    m_bFirstSearch = true;
    m_nMode = nMode;
    m_bAutomatic = bAutomatic;
    m_bTurnRight = nMode != MODE_BandLeft;
    return true;
}

void PrismAreaSearchProcedureC::RestoreMode()
{
    m_bFirstSearch = m_bSavedFirstSearch;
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
    dHz = m_dStartHz;
    dV = m_dStartV;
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
    dHz = MAT::AdjustAngle(dHz);
    dV = MAT::AdjustAngle(dV);
    if (!m_bFirstSearch)
    {
        UTL_LOG(UTL::LOG_Debug, "CONTINUE SEARCH\n");
        // The search goes on from where the telescope stands now.
        (m_bLeftNearer ? m_oWindow.dHzLeft : m_oWindow.dHzRight) = dHz;
    }
    else
    {
        m_dStartHz = dHz;
        m_dStartV = dV;
        m_bFirstSearch = false;
        ComputeWindow(dHz, dV);
    }
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    if (m_nMode == MODE_Wide360)
    {
        m_poMeasController->StartWideSweepSearch();
        return;
    }
    UTL_LOG(UTL::LOG_Debug, "Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", m_oWindow.dHzLeft,
            m_oWindow.dHzRight, m_oWindow.dVUpper, m_oWindow.dVLower);
    m_poMeasController->StartAreaSearch(m_oWindow.dHzLeft, m_oWindow.dHzRight, m_oWindow.dVUpper, m_oWindow.dVLower);
}

void PrismAreaSearchProcedureC::ComputeWindow(double dHz, double dV)
{
    if (m_nMode == MODE_AroundPosition)
    {
        m_oWindow = STW::SearchWindowS::AroundDirection(dHz, dV);
    }
    else if (m_nMode == MODE_InstrumentWindow)
    {
        // The instrument's window whole, however high.
        m_oWindow = STW::SearchWindowS::FromInstrumentWindow(0.0);
    }
    else if (m_nMode >= MODE_Band && m_nMode <= MODE_BandLeft)
    {
        ComputeBand(dHz, dV);
    }
    m_oWindow.Normalize();
    m_bLeftNearer = m_oWindow.IsLeftNearer(dHz);
}

void PrismAreaSearchProcedureC::ComputeBand(double dHz, double dV)
{
    double dFrom = dHz;
    if (m_dDirectionHz != dNO_DIRECTION)
    {
        UTL_LOG(UTL::LOG_Debug, "360 direction with current hz\n");
        dFrom = m_dDirectionHz;
    }
    m_oWindow.dVUpper = dV - dBAND_UP;
    m_oWindow.dVLower = dV + dBAND_DOWN;
    // The window runs clockwise from left to right over a turn less 0.01 gon.
    if (!m_bTurnRight)
    {
        m_oWindow.dHzLeft = dFrom + dBAND_END;
        m_oWindow.dHzRight = dFrom + dBAND_START;
        UTL_LOG(UTL::LOG_Debug, "360 direction left - cur: %f\n", m_oWindow.dHzLeft + dBAND_SHOWN);
    }
    else
    {
        m_oWindow.dHzLeft = dFrom - dBAND_START;
        m_oWindow.dHzRight = dFrom - dBAND_END;
        UTL_LOG(UTL::LOG_Debug, "360 direction right - cur: %f\n", m_oWindow.dHzLeft + dBAND_SHOWN);
    }
}
} // namespace FFX::TPS
