#pragma once
#include "ABL/SurveyModelDelegatorC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/TargetOffsetC.h"

namespace TBL
{
// The total station's survey model: its current measurement and the position record the
// instrument derived from it. Each sensor record that arrives becomes both and is
// announced on the position subject; the road model takes positions from there. Changes
// of the set-up data are announced on the model's own subject.
class SurveyModelC : public ABL::SurveyModelDelegatorC, public ABL::SurveyModelPositionI
{
public:
    explicit SurveyModelC(int nKind = 0);
    ~SurveyModelC() override;
    SurveyModelC(const SurveyModelC&) = delete;
    SurveyModelC& operator=(const SurveyModelC&) = delete;

    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oPositionSubject; }

    // The framework's handling of a record of the instrument: it becomes the current
    // measurement and position, and the position is announced.
    void OnSensorRecord(const TPI::MeasDataC& oRecord, const SensorData::PositionC& oPosition);
    // The same with the position converted from the record; a record that carries no
    // position, or one that cannot be converted, gives an empty position.
    void OnSensorRecord(const TPI::MeasDataC& oRecord);
    // 2 while a measurement is tracking, 1 otherwise.
    int GetState() const;
    // The sensor's own value of the current measurement; 0 without one.
    int GetSensorValue() const;
    // Announces that the set-up data changed (EVT_DataChanged, 1).
    void NotifyDataChanged();

    // The grid position of the point a record measured: from the current set-up
    // (station, instrument height, orientation), the record's angles and slope distance,
    // its target offsets and reflector height. Throws CVT::ErrorC without a set-up.
    static SensorData::PositionC ConvertRecord(const TPI::MeasDataC& oRecord);

    // The measurement configuration the survey works with: kept (and announced,
    // EVT_ConfigChanged), and made the instrument's when bActivate is set; bUser tells
    // that the surveyor chose it (a model that derives may follow it). False when the
    // instrument refuses it.
    static constexpr long EVT_ConfigChanged = 2;
    virtual bool SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser);
    // The one kept, else the instrument's.
    TPI::MeasConfigC GetConfig() const;
    // The id the next stored point gets; nMode is the framework's (0: this one only).
    void SetNextPointId(const StringC& strPointId, int nMode);
    // The target offsets of the next measurements, made the instrument's when bActivate is set.
    bool SetOffsets(const TPI::TargetOffsetC& oOffsets, int nMode, bool bActivate);

private:
    SensorData::PositionC m_oPosition;
    OBS::SubjectC m_oPositionSubject;
    TPI::MeasConfigC m_oConfig;
    bool m_bHasConfig = false;
    TPI::TargetOffsetC m_oOffsets;
};
} // namespace TBL
