#include "TBL/SurveyModelC.h"

namespace TBL
{
SurveyModelC::SurveyModelC(int)
{
}

void SurveyModelC::OnSensorRecord(const TPI::MeasDataC& oRecord, const SensorData::PositionC& oPosition)
{
    SetCurrentRecord(oRecord);
    m_oPosition = oPosition;
    m_oPositionSubject.Notify(0, 0);
}

int SurveyModelC::GetState() const
{
    return HasCurrentRecord() && GetCurrentRecord().IsTracking() ? 2 : 1;
}

int SurveyModelC::GetSensorValue() const
{
    return HasCurrentRecord() ? GetCurrentRecord().m_nSensorValue : 0;
}
} // namespace TBL
