#pragma once
#include "GUI/ModelC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

namespace ABL
{
// The framework's survey model: the current point id and annotation, the station record
// and the sensor's current measurement, with a subject that announces changes. The
// total-station and GNSS survey models derive from it.
class SurveyModelC : public GUI::ModelC
{
public:
    // Announced on the subject when the model's set-up data changed (parameter 1).
    static constexpr long EVT_DataChanged = 1;

    ~SurveyModelC() override = default;

    virtual StringC GetPointId() const { return m_strPointId; }
    virtual StringC GetPointAnnotation() const { return m_strAnnotation; }
    virtual void SetPointAnnotation(const StringC& strAnnotation) { m_strAnnotation = strAnnotation; }
    virtual ODM::DbObjectC GetStationRecord() const { return m_oStationRecord; }
    virtual bool HasCurrentRecord() const { return m_bHasRecord; }
    // A default measurement while there is none.
    virtual TPI::MeasDataC GetCurrentRecord() const { return m_oRecord; }
    virtual void SetCurrentRecord(const TPI::MeasDataC& oRecord);
    virtual OBS::SubjectC& GetSubject() { return GUI::ModelC::GetSubject(); }

    void SetPointId(const StringC& strPointId) { m_strPointId = strPointId; }
    void SetStationRecord(const ODM::DbObjectC& oRecord) { m_oStationRecord = oRecord; }

private:
    StringC m_strPointId;
    StringC m_strAnnotation;
    ODM::DbObjectC m_oStationRecord;
    bool m_bHasRecord = false;
    TPI::MeasDataC m_oRecord;
};

// The position side of a survey model: the sensor's position record of the current
// measurement, and a subject that announces each new position.
class SurveyModelPositionI
{
public:
    virtual ~SurveyModelPositionI() = default;
    virtual SensorData::PositionC GetPositionRecord() const = 0;
    virtual void SetPositionRecord(const SensorData::PositionC& oPosition) = 0;
    virtual OBS::SubjectC& GetPositionSubject() = 0;
};
} // namespace ABL
