/*
 * Runs GNSS measuring of rail tasks by laying the shared RailMeas routines over the road
 * controller CV::MeasControllerC. Most handlers call the road controller and then let RailMeas
 * adjust the outcome, while pages and the F4/F5 steps ask RailMeas first and fall back to the road
 * behaviour. For a rule method, activation saves the receiver's antenna height and sets it to 0,
 * and deactivation puts the saved one back. The optional m_oSavedAntennaHeight links the two:
 * while it holds a value, the receiver is still owed its height, and the destructor pays that back
 * if no deactivation did.
 */
#include "CVL_GpsRailMeasController.h"

#include "CVL_RailMapMeasController.h"
#include "CVL_RailMeasRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_PERPENDICULAR_REFLECTOR = 969;

// A slant height needs the antenna's radius: 0 is no slant height, only a vertical one.
bool SetReceiverAntennaHeight(double dHeight, SensorData::AntennaSetupC::MeasureKindE eKind)
{
    SensorData::AntennaSetupC oAntenna;
    oAntenna.SetMeasureKind(eKind);
    oAntenna.SetMeasuredHeight(dHeight);
    // Height and kind are written together, because the same number means a different antenna
    // position when it was measured as a slant.
    return oAntenna.Set(SensorData::AntennaSetupC::SET_Current);
}
} // namespace

GpsRailMeasControllerC::~GpsRailMeasControllerC()
{
    // Closing the application ends the measuring without a deactivation.
    if (m_oSavedAntennaHeight)
    {
        // Unlike RestartPoleHeight, this asks for neither the method nor the models: a saved
        // height is reason enough.
        SetReceiverAntennaHeight(m_oSavedAntennaHeight->dMeasuredHeight, m_oSavedAntennaHeight->eMeasureKind);
    }
}

void GpsRailMeasControllerC::GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    RailMeas::GetPageInfo(nIndex, lPageId, strTitle);
}

GUI::BaseDialogC* GpsRailMeasControllerC::CreatePageDialog(long lPageId)
{
    GUI::BaseDialogC* poPage = RailMeas::CreatePageDialog(lPageId);
    // Null from the rail routine means the page is not one of its own, so the road controller is
    // asked for it.
    return poPage != nullptr ? poPage : CV::MeasControllerC::CreatePageDialog(lPageId);
}

GUI::ControllerC* GpsRailMeasControllerC::CreateMapController()
{
    return new RailMapMeasControllerC(CV::JobSelectionInfoC::Instance()->GetAlignJobDatabase());
}

void GpsRailMeasControllerC::OnExtrasCommandDone(long lCommand)
{
    // When this is refused, the road controller does not see the command either.
    if (!RailMeas::CanHandleExtrasCommand())
    {
        return;
    }
    CV::MeasControllerC::OnExtrasCommandDone(lCommand);
    RailMeas::ApplyChangedSettings(GetDialogForPage(RailMeas::PAGE_General), TOK_PERPENDICULAR_REFLECTOR);
}

long GpsRailMeasControllerC::GetSubApplicationId()
{
    return RailMeas::GetSubApplicationId();
}

void GpsRailMeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CV::MeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    RailMeas::OnSecondCantPointAsked(lCtrlId, lExitCode, GetTabbedDialog());
}

void GpsRailMeasControllerC::OnControllerActivated()
{
    CV::MeasControllerC::OnControllerActivated();
    // A false result ends the activation here, before the antenna height is saved or changed.
    if (!RailMeas::WarnOfPerpendicularReflector(TOK_PERPENDICULAR_REFLECTOR))
    {
        return;
    }
    if (RailMeas::IsRuleMethod() && !SetPoleHeight(true))
    {
        UTL_ASSERT_TEXT("SetPoleHeight(true)");
    }
}

void GpsRailMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // The height goes back before the road controller deactivates, the reverse of the order in
    // OnControllerActivated.
    if (RailMeas::IsRuleMethod() && !RestartPoleHeight())
    {
        UTL_ASSERT_TEXT("RestartPoleHeight()");
    }
    CV::MeasControllerC::OnControllerDeactivated(lExitCode);
}

bool GpsRailMeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    // The road controller handles the event first, since its answer is an argument of the rail
    // routine; the rail routine's result is the one returned.
    return RailMeas::OnCloseRequest(CV::MeasControllerC::OnControllerEvent(bCloseRequest), bCloseRequest, GetTabbedDialog());
}

void GpsRailMeasControllerC::OnF4Pressed()
{
    // The flag is the only difference from F5, and false from the routine means it made no step,
    // so the road's F4 applies.
    if (!RailMeas::StepAlongChainageCentreline(false, GetTabbedDialog()))
    {
        CV::MeasControllerC::OnF4Pressed();
    }
}

void GpsRailMeasControllerC::OnF5Pressed()
{
    if (!RailMeas::StepAlongChainageCentreline(true, GetTabbedDialog()))
    {
        CV::MeasControllerC::OnF5Pressed();
    }
}

bool GpsRailMeasControllerC::StoreMeasurement()
{
    // The readings are tested first: without them the road's store is not even tried, so no point
    // is stored that lacks them. The steps below run only after a successful store, which keeps a
    // begun second cant point open when storing fails.
    if (!RailMeas::HasGaugeReadings() || !CV::MeasControllerC::StoreMeasurement())
    {
        return false;
    }
    // The stored point was the cant's second one: the next measurement starts afresh.
    RailMeas::EndSecondCantPoint(GetTabbedDialog());
    if (RailMeas::IsRuleMethod())
    {
        RailMeas::AfterRuleStore();
    }
    return true;
}

bool GpsRailMeasControllerC::HasGpsSurveyModel() const
{
    if (RailMeas::ConfigModel() == nullptr || GBL::MeasurementC::GetSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

bool GpsRailMeasControllerC::SetPoleHeight(bool bSave)
{
    if (!RailMeas::IsRuleMethod())
    {
        return false;
    }
    if (!HasGpsSurveyModel())
    {
        return false;
    }
    if (bSave)
    {
        // A newly made setup carries the height in use. It has to be read before the zero is
        // written below, or the zero itself would be saved. With a vertical height of 1.8 in use,
        // the pair 1.8 and MK_Vertical is kept and the receiver then gets 0.0.
        const SensorData::AntennaSetupC oAntenna;
        m_oSavedAntennaHeight = SavedHeightS{oAntenna.GetMeasuredHeight(), oAntenna.GetMeasureKind()};
    }
    return SetReceiverAntennaHeight(0.0, SensorData::AntennaSetupC::MK_Vertical);
}

bool GpsRailMeasControllerC::RestartPoleHeight()
{
    // Leaving here keeps a saved height in place, so the destructor can still restore it.
    if (!RailMeas::IsRuleMethod() || !m_oSavedAntennaHeight || !HasGpsSurveyModel())
    {
        return false;
    }
    const bool bRestored =
        SetReceiverAntennaHeight(m_oSavedAntennaHeight->dMeasuredHeight, m_oSavedAntennaHeight->eMeasureKind);
    // Given back: the destructor has nothing more to give back.
    m_oSavedAntennaHeight.reset();
    return bRestored;
}
} // namespace CVL
