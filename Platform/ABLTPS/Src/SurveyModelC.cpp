/*
 * Holds the current measurement, its position, the measuring configuration and the target offsets
 * for a survey screen. A record that arrives alone is first converted with the current instrument
 * set-up; both ways then end in the overload that stores record and position before it notifies.
 * From construction to destruction the model is on StationSetupC's list, through which a new
 * station reaches it.
 */
#include "TBL/SurveyModelC.h"

#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "TBL/StationSetupC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"

namespace TBL
{
SurveyModelC::SurveyModelC(int)
{
    StationSetupC::Register(this);
}

SurveyModelC::~SurveyModelC()
{
    StationSetupC::Unregister(this);
}

void SurveyModelC::OnSensorRecord(const TPI::MeasDataC& oRecord, const SensorData::PositionC& oPosition)
{
    SetCurrentRecord(oRecord);
    m_oPosition = oPosition;
    m_oPositionSubject.Notify(ABL::EVT_PositionChanged, 0);
}

void SurveyModelC::OnSensorRecord(const TPI::MeasDataC& oRecord)
{
    SensorData::PositionC oPosition;
    if (oRecord.HasPosition())
    {
        try
        {
            oPosition = ConvertRecord(oRecord);
        }
        catch (const CVT::ErrorC&)
        {
            // A failed conversion does not drop the record: it goes on with a default position,
            // and observers are still notified.
            oPosition = SensorData::PositionC();
        }
    }
    OnSensorRecord(oRecord, oPosition);
}

int SurveyModelC::GetState() const
{
    return HasCurrentRecord() && GetCurrentRecord().IsTracking() ? 2 : 1;
}

int SurveyModelC::GetSensorValue() const
{
    return HasCurrentRecord() ? GetCurrentRecord().m_nSensorValue : 0;
}

bool SurveyModelC::SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool)
{
    m_oConfig = oConfig;
    m_bHasConfig = true;
    GetSubject().Notify(EVT_ConfigChanged, 0);
    // The configuration is kept and announced even when activation fails; false reports the
    // activation alone.
    return !bActivate || oConfig.Activate();
}

TPI::MeasConfigC SurveyModelC::GetConfig() const
{
    return m_bHasConfig ? m_oConfig : TPI::MeasConfigC();
}

void SurveyModelC::SetNextPointId(const StringC& strPointId, int)
{
    SetPointId(strPointId);
}

bool SurveyModelC::SetOffsets(const TPI::TargetOffsetC& oOffsets, int, bool bActivate)
{
    m_oOffsets = oOffsets;
    return !bActivate || oOffsets.Activate();
}

void SurveyModelC::NotifyDataChanged()
{
    GetSubject().Notify(EVT_DataChanged, 1);
}

SensorData::PositionC SurveyModelC::ConvertRecord(const TPI::MeasDataC& oRecord)
{
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() == nullptr)
    {
        // Without a set-up there is no station to compute from; OnSensorRecord catches this.
        throw CVT::ErrorC(CVT::ConverterC::GetFailureCode());
    }
    return TPI::OrlaCoreFacade::ComputePosition(oRecord, oSetup.GetStationPosition(), oSetup.GetInstrumentHeight(),
                                                oSetup.GetOrientation());
}
} // namespace TBL
