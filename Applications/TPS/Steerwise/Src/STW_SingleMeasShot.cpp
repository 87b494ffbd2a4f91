/*
 * Runs one distance measurement on borrowed instrument settings. Start saves the configuration,
 * switches EDM and ATR and begins measuring; the framework's events then lead to Finish or to
 * EndWithoutPrism. The saved configuration doubles as the mark of an open shot, so both endings
 * and Cancel pass it to RestoreMeasConfig. The endings report through the notifier, whose attached
 * command calls OnShotDone, while Cancel reports nothing.
 */
#include "STW_SingleMeasShot.h"

#include "STW_Util.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

namespace STW
{
SingleMeasShotC::SingleMeasShotC() : m_oDoneCommand(this, &SingleMeasShotC::OnShotDone)
{
    SetSurveyModel(&m_oSurveyModel);
    m_oNotifier.Attach(&m_oDoneCommand);
}

SingleMeasShotC::~SingleMeasShotC()
{
    // Detached before cancelling: the derived part that implements OnShotDone is already destroyed
    // here, so no notification may reach it any more.
    m_oDoneCommand.DetachAll();
    Cancel();
}

void SingleMeasShotC::Cancel()
{
    m_oErrorHandler.Unregister();
    TBL::MeasurementC::StopMeasurement();
    RestoreMeasConfig(m_poSavedMeasConfig);
}

bool SingleMeasShotC::Start()
{
    if (GetSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("poModel != 0");
        return false;
    }
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A shot still open keeps the configuration of before it: the open shot's own settings
    // are not to become what is given back.
    if (!m_poSavedMeasConfig)
    {
        m_poSavedMeasConfig = std::make_unique<TPI::MeasConfigC>(oMeasConfig);
    }
    // A refused setting is reported and the shot goes on; a missing model or an unreadable
    // configuration ends Start early.
    if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Standard)");
    }
    const bool bReflectorless = oMeasConfig.GetEDMKind() == TPI::MeasDataC::EK_RL;
    if (!oMeasConfig.SetATRMode(bReflectorless ? TPI::MeasConfigC::AM_Off : TPI::MeasConfigC::AM_Aim))
    {
        UTL_ASSERT_TEXT(bReflectorless ? "oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Off)"
                                       : "oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_On)");
    }
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("SetMeasConfig(oMeasConfig, false, true)");
    }
    m_oErrorHandler.Register();
    return TBL::MeasurementC::StartMeasurement();
}

void SingleMeasShotC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
    if (lEvent == MEV_Completed)
    {
        OnMeasured();
    }
    else if (lEvent == MEV_Failed)
    {
        // A distance without target aiming (reflectorless) that found nothing.
        EndWithoutPrism();
    }
}

void SingleMeasShotC::OnSensorNotify(long lKey, long lKind)
{
    TBL::MeasurementC::OnSensorNotify(lKey, lKind);
    if (lKey == TPI::SensorC::NKEY_Stopped)
    {
        EndWithoutPrism();
    }
}

void SingleMeasShotC::EndWithoutPrism()
{
    // A stop notice can come while no shot is open; it then neither restores settings nor reports
    // an end.
    if (!IsOpen())
    {
        return;
    }
    m_oErrorHandler.Unregister();
    RestoreMeasConfig(m_poSavedMeasConfig);
    m_oNotifier.Notify(SHOT_NoPrism, 0);
}

void SingleMeasShotC::OnMeasured()
{
    const TBL::SurveyModelC* poModel = GetSurveyModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poModel != 0");
        return;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    // Both angles and the slope distance must be valid. Until then the settings stay switched, and
    // a later complete record can still finish the shot.
    if (!oRecord.IsHorizontalAngleValid() || !oRecord.IsVerticalAngleValid() || !oRecord.IsSlopeDistValid())
    {
        UTL_LOG(UTL::LOG_Debug, "shot without slope distance: it stays open\n");
        return;
    }
    m_oLastMeas = oRecord;
    m_oLastPosition = poModel->GetPositionRecord();
    Finish();
}

void SingleMeasShotC::Finish()
{
    m_oErrorHandler.Unregister();
    TBL::MeasurementC::StopMeasurement();
    RestoreMeasConfig(m_poSavedMeasConfig);
    // Notified last, so OnShotDone runs after the measurement was stopped and the results were
    // stored by OnMeasured.
    m_oNotifier.Notify(SHOT_Finished, 0);
}

} // namespace STW
