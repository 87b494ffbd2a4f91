/*
 * Picks one of three reactions to a lost prism and has the main track controller carry out the
 * search. Start chooses from the mode, the automatic flag and the instrument's search
 * configuration. Search measures the present angles, has a window computed if the course asks for
 * one, and starts the sweep. SetMode prepares a new course beforehand, and RestoreMode resumes the
 * earlier one.
 */
#include "STW_PrismAreaSearchProcedure.h"

#include "STW_ComPerform.h"
#include "STW_CurrentAngles.h"
#include "STW_MachinePC.h"
#include "STW_MainTrackController.h"
#include "STW_SearchWindow.h"
#include "TPI/PrismSearchConfigC.h"
#include "UTL/Report.h"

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
    m_oCourse.Begin();
    // Just one earlier mode is kept: from mode 0, SetMode with 1 and then with 2 leaves 1 for
    // RestoreMode, not 0.
    m_ulSavedMode = m_ulMode;
    m_ulMode = ulMode;
    m_bAutomatic = bAutomatic;
}

void PrismAreaSearchProcedureC::RestoreMode()
{
    m_oCourse.Resume();
    m_ulMode = m_ulSavedMode;
}

void PrismAreaSearchProcedureC::SetWindow(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
{
    m_oCourse.SetWindow({dHzLeft, dHzRight, dVUpper, dVLower});
}

void PrismAreaSearchProcedureC::GetStartPosition(double& dHz, double& dV) const
{
    m_oCourse.GetStartPosition(dHz, dV);
}

void PrismAreaSearchProcedureC::Start()
{
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    // Tracking stops before the choice is made, so it is also stopped when the prism is merely
    // reported as not found.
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
        // The small window is for automatic searches only. The same kind without the automatic
        // flag falls through to the next test and is reported as not found.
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
            // The changed mode stays until SetMode or RestoreMode, so another Start before that
            // skips the configuration and goes straight to the sweep.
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
    // When Aim returns false, the window the course already holds is swept as it is.
    if (m_oCourse.Aim(dHz, dV))
    {
        ComputeWindow(dHz, dV);
    }
    if (m_poMeasController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poMeasController");
        return;
    }
    const SearchWindowS& oWindow = m_oCourse.GetWindow();
    UTL_LOG(UTL::LOG_Debug, "Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", oWindow.dHzLeft,
            oWindow.dHzRight, oWindow.dVUpper, oWindow.dVLower);
    m_poMeasController->StartAreaSearch(oWindow.dHzLeft, oWindow.dHzRight, oWindow.dVUpper, oWindow.dVLower);
}

// A window given through SetWindow matches neither branch and is kept, but Settle is applied to it
// with the current horizontal angle just as to a computed one.
void PrismAreaSearchProcedureC::ComputeWindow(double dHz, double dV)
{
    if (m_ulMode == MODE_AroundStart)
    {
        m_oCourse.SetWindow(SearchWindowS::AroundDirection(dHz, dV));
    }
    else if (m_ulMode == MODE_InstrumentWindow)
    {
        m_oCourse.SetWindow(SearchWindowS::FromInstrumentWindow(dFIFTH));
    }
    m_oCourse.Settle(dHz);
}

bool PrismAreaSearchProcedureC::GetCurrentAngles(double& dHz, double& dV) const
{
    return MeasureCurrentAngles(dHz, dV);
}
} // namespace STW
