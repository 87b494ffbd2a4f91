/*
 * Measures a rail task on top of the road measuring controller: the overrides combine the base
 * class with the shared RailMeas routines, and which of the two runs first differs by event. For
 * the rule methods, activation saves the instrument's reflector height and sets it to 0;
 * deactivation writes it back, or the destructor when a height is still held. Method 603 stores in
 * its own way while the current record has no distance, and both F3 and StoreMeasurement ask the
 * same test for that.
 */
#include "CVL_TpsRailMeasController.h"

#include "ABL/IdGeneratorC.h"
#include "CVL_GeneralRoutines.h"
#include "CVL_RailMapMeasController.h"
#include "CVL_RailMeasRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutModel.h"
#include "GUI/AppC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long K_REC_TOK = 5730;
constexpr unsigned long TOK_PERPENDICULAR_REFLECTOR = 936;

using RailMeas::ActiveMethod;

bool SetInstrumentReflectorHeight(float fHeight)
{
    TPI::MeasConfigC oConfig;
    if (!oConfig.IsPresent())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
        return false;
    }
    // Setting the height changes the configuration object, and Activate then puts it into force; a
    // refused height is not activated.
    return oConfig.SetReflectorHeight(fHeight) && oConfig.Activate();
}
} // namespace

TpsRailMeasControllerC::TpsRailMeasControllerC(bool bMeasStart) : CV::MeasControllerC(bMeasStart)
{
}

TpsRailMeasControllerC::~TpsRailMeasControllerC()
{
    // Closing the application ends the measuring without a deactivation.
    if (m_oSavedPoleHeight.IsValid())
    {
        // Uses the helper directly, because RestartPoleHeight refuses when the active method is
        // not a rule method, and the instrument would then keep its 0.
        SetInstrumentReflectorHeight(static_cast<float>(m_oSavedPoleHeight.GetDbl()));
    }
}

void TpsRailMeasControllerC::GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    RailMeas::GetPageInfo(nIndex, lPageId, strTitle);
}

GUI::BaseDialogC* TpsRailMeasControllerC::CreatePageDialog(long lPageId)
{
    // The rail pages come first; an id for which they give no dialog falls through to the road
    // pages.
    GUI::BaseDialogC* poPage = RailMeas::CreatePageDialog(lPageId);
    return poPage != nullptr ? poPage : CV::MeasControllerC::CreatePageDialog(lPageId);
}

GUI::ControllerC* TpsRailMeasControllerC::CreateMapController()
{
    return new RailMapMeasControllerC(CV::JobSelectionInfoC::Instance()->GetAlignJobDatabase());
}

void TpsRailMeasControllerC::SetFunctionKeys()
{
    // The base class goes first, so that the F3 label set below for method 603 is not overwritten
    // by its own.
    CV::MeasControllerC::SetFunctionKeys();
    if (ActiveMethod() == 603 && !TestControllerFlags(2))
    {
        GUI::FKeyDef vFKey;
        UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_REC_TOK));
        SetFunctionKey(GUI::FKEY_F3, vFKey);
        GUI::AppC::UpdateFunctionKeys();
    }
}

long TpsRailMeasControllerC::GetSubApplicationId()
{
    return RailMeas::GetSubApplicationId();
}

void TpsRailMeasControllerC::OnExtrasCommandDone(long lCommand)
{
    // When the rail side cannot handle the command, the base class does not see it either.
    if (!RailMeas::CanHandleExtrasCommand())
    {
        return;
    }
    CV::MeasControllerC::OnExtrasCommandDone(lCommand);
    RailMeas::ApplyChangedSettings(GetDialogForPage(RailMeas::PAGE_General), TOK_PERPENDICULAR_REFLECTOR);
}

void TpsRailMeasControllerC::OnControllerActivated()
{
    CV::MeasControllerC::OnControllerActivated();
    // On false the activation ends here and the reflector height stays as it is, neither saved nor
    // set to 0.
    if (!RailMeas::WarnOfPerpendicularReflector(TOK_PERPENDICULAR_REFLECTOR))
    {
        return;
    }
    if (RailMeas::IsRuleMethod() && !SetPoleHeight(true))
    {
        UTL_ASSERT_TEXT("SetPoleHeight(true)");
    }
}

void TpsRailMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // The height goes back before the base class deactivates. RestartPoleHeight is also false when
    // nothing was saved, so that case is reported too.
    if (RailMeas::IsRuleMethod() && !RestartPoleHeight())
    {
        UTL_ASSERT_TEXT("RestartPoleHeight()");
    }
    CV::MeasControllerC::OnControllerDeactivated(lExitCode);
}

void TpsRailMeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CV::MeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    RailMeas::OnSecondCantPointAsked(lCtrlId, lExitCode, GetTabbedDialog());
}

bool TpsRailMeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    // The base class handles the event first; the rail routine receives its answer and gives the
    // final one.
    return RailMeas::OnCloseRequest(CV::MeasControllerC::OnControllerEvent(bCloseRequest), bCloseRequest, GetTabbedDialog());
}

bool TpsRailMeasControllerC::SetPoleHeight(bool bSave)
{
    if (!RailMeas::IsRuleMethod())
    {
        return false;
    }
    if (RailMeas::ConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (bSave)
    {
        const TPI::MeasConfigC oConfig;
        if (!oConfig.IsPresent())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Get()");
            return false;
        }
        // Must come before the height is set to 0. With 1.3 on the instrument, 1.3 is saved, 0 is
        // set, and RestartPoleHeight later writes 1.3 back. Saving again while the 0 is in force
        // would replace the 1.3, so a repeated call has to pass false.
        m_oSavedPoleHeight = KRT::ValueC(oConfig.GetReflectorHeight());
    }
    return SetInstrumentReflectorHeight(0.0F);
}

bool TpsRailMeasControllerC::RestartPoleHeight()
{
    if (!RailMeas::IsRuleMethod() || !m_oSavedPoleHeight.IsValid())
    {
        return false;
    }
    const bool bRestored = SetInstrumentReflectorHeight(static_cast<float>(m_oSavedPoleHeight.GetDbl()));
    // Given back: the destructor has nothing more to give back.
    m_oSavedPoleHeight = KRT::ValueC();
    return bRestored;
}

bool TpsRailMeasControllerC::IsStoredTheRailWay()
{
    // The device's place on the rails needs no distance.
    const std::optional<TPI::MeasDataC> oRecord = TPI::OrlaCoreFacade::GetCurrentRecord();
    // No record at all counts as no distance: with 603 active an empty record gives true, and one
    // that has a distance gives false.
    return ActiveMethod() == 603 && !(oRecord && oRecord->HasDistance());
}

void TpsRailMeasControllerC::OnF3Pressed()
{
    if (IsStoredTheRailWay())
    {
        StoreMeasurement();
        return;
    }
    CV::MeasControllerC::OnF3Pressed();
}

bool TpsRailMeasControllerC::StoreRailsPosition()
{
    CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poSetoutModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A failed id generation is only reported; the store goes on with the id the survey model
    // holds.
    if (!GetIdGenerator()->GenerateNextPointIdBeforeStore())
    {
        UTL_ASSERT_TEXT("GetIdGenerator()->GenerateNextPointIdBeforeStore()");
    }
    // The refusal is tested first, so a refused store writes nothing, and either failure skips
    // AfterStore.
    if (IsStoreRefused() || !StoreStakedPointWithResults(poSurveyModel->GetPointId(), *poSetoutModel))
    {
        return false;
    }
    GetIdGenerator()->AfterStore();
    return true;
}

void TpsRailMeasControllerC::OnF4Pressed()
{
    // F5 makes the same call with true. The road's step runs only when the rail routine returns
    // false.
    if (!RailMeas::StepAlongChainageCentreline(false, GetTabbedDialog()))
    {
        CV::MeasControllerC::OnF4Pressed();
    }
}

void TpsRailMeasControllerC::OnF5Pressed()
{
    if (!RailMeas::StepAlongChainageCentreline(true, GetTabbedDialog()))
    {
        CV::MeasControllerC::OnF5Pressed();
    }
}

bool TpsRailMeasControllerC::StoreMeasurement()
{
    // Tested before either way of storing, so missing readings leave both the job and the second
    // cant point's mode untouched.
    if (!RailMeas::HasGaugeReadings())
    {
        return false;
    }
    // The choice is made here and not only in F3, so a store started from elsewhere takes the same
    // way.
    const bool bStored = IsStoredTheRailWay() ? StoreRailsPosition() : CV::MeasControllerC::StoreMeasurement();
    if (!bStored)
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
} // namespace CVL
