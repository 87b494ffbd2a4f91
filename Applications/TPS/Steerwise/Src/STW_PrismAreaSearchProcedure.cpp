#include "STW_PrismAreaSearchProcedure.h"

#include "MAT/Angle.h"
#include "STW_ComPerform.h"
#include "STW_CurrentAngles.h"
#include "STW_MachinePC.h"
#include "STW_MainTrackController.h"
#include "STW_SearchWindow.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STW
{
namespace
{
// The instrument's window is searched at most this high.
constexpr double dFIFTH = std::numbers::pi / 5.0;
// The instrument's search kinds this procedure knows.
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

void PrismAreaSearchProcedureC::SetMode(unsigned ulMode, bool bAutomatic)
{
    m_bSavedFirstSearch = m_bFirstSearch;
    m_ulSavedMode = m_ulMode;
    m_bFirstSearch = true;
    m_ulMode = ulMode;
    m_bAutomatic = bAutomatic;
}

void PrismAreaSearchProcedureC::RestoreMode()
{
    m_bFirstSearch = m_bSavedFirstSearch;
    m_ulMode = m_ulSavedMode;
}

void PrismAreaSearchProcedureC::SetWindow(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
{
    m_dHzLeft = dHzLeft;
    m_dHzRight = dHzRight;
    m_dVUpper = dVUpper;
    m_dVLower = dVLower;
}

void PrismAreaSearchProcedureC::GetStartPosition(double& dHz, double& dV) const
{
    dHz = m_dStartHz;
    dV = m_dStartV;
}

void PrismAreaSearchProcedureC::Start()
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    m_poMeasController->StopMeasurement();
    MachinePcC* poLink = MachinePcC::GetInstance();
    if (m_ulMode == MODE_AroundStart)
    {
        CPI::PrismSearchConfigC oConfig;
        if (!oConfig.Get())
        {
            UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
        }
        const int nKind = oConfig.GetSearchKind();
        if (nKind == nKIND_SmallWindow && m_bAutomatic)
        {
            poLink->SendSearchEvent(ComPerformC::SE_ATR);
            m_poMeasController->StartAtrWindowSearch();
            return;
        }
        if (nKind != nKIND_Wide)
        {
            poLink->SendPrismFound(false);
            return;
        }
        if (m_bAutomatic && oConfig.GetUserWindow() == 1)
        {
            m_ulMode = MODE_InstrumentWindow;
        }
    }
    poLink->SendSearchEvent(ComPerformC::SE_WideSweep);
    Search();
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
    dHz = MAT::AdjustAngle(dHz);
    dV = MAT::AdjustAngle(dV);
    if (!m_bFirstSearch)
    {
        // The search goes on from where the telescope stands now.
        (m_bLeftNearer ? m_dHzLeft : m_dHzRight) = dHz;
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
    UTL_LOG(UTL::LOG_Debug, "Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", m_dHzLeft, m_dHzRight,
            m_dVUpper, m_dVLower);
    m_poMeasController->StartAreaSearch(m_dHzLeft, m_dHzRight, m_dVUpper, m_dVLower);
}

void PrismAreaSearchProcedureC::ComputeWindow(double dHz, double dV)
{
    SearchWindowS oWindow{m_dHzLeft, m_dHzRight, m_dVUpper, m_dVLower};
    if (m_ulMode == MODE_AroundStart)
    {
        oWindow = SearchWindowS::AroundDirection(dHz, dV);
    }
    else if (m_ulMode == MODE_InstrumentWindow)
    {
        oWindow = SearchWindowS::FromInstrumentWindow(dFIFTH);
    }
    oWindow.Normalize();
    m_dHzLeft = oWindow.dHzLeft;
    m_dHzRight = oWindow.dHzRight;
    m_dVUpper = oWindow.dVUpper;
    m_dVLower = oWindow.dVLower;
    m_bLeftNearer = oWindow.IsLeftNearer(dHz);
}

bool PrismAreaSearchProcedureC::GetCurrentAngles(double& dHz, double& dV) const
{
    return MeasureCurrentAngles(dHz, dV);
}
} // namespace STW
