#pragma once
#include "ABL/SurveyModelC.h"

namespace TBL
{
// The total station's survey model: its current measurement and the position record the
// instrument derived from it. Each sensor record that arrives becomes both and is
// announced on the position subject; the road model takes positions from there.
class SurveyModelC : public ABL::SurveyModelC, public ABL::SurveyModelPositionI
{
public:
    explicit SurveyModelC(int nKind = 0);

    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oPositionSubject; }

    // The framework's handling of a record of the instrument: it becomes the current
    // measurement and position, and the position is announced.
    void OnSensorRecord(const TPI::MeasDataC& oRecord, const SensorData::PositionC& oPosition);
    // 2 while a measurement is tracking, 1 otherwise.
    int GetState() const;
    // The sensor's own value of the current measurement; 0 without one.
    int GetSensorValue() const;

private:
    SensorData::PositionC m_oPosition;
    OBS::SubjectC m_oPositionSubject;
};
} // namespace TBL
