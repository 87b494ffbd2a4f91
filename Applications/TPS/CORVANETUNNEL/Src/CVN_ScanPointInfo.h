#pragma once
#include "CVN_PointsAccessor.h"
#include "Common/StringC.h"
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

#include <memory>

namespace CVN
{
// What a buffered point is stored with: its grid position (the point's coordinates), the
// instrument's record of it and the record's kind.
struct ScanMeasRecordS
{
    SensorData::PositionC oPosition;
    TPI::MeasDataC oObservation;
    short nPointClass = 35;
    short nRecordKind = 110;
};

// A measured point waiting in the scan buffer: its id, its record, its set-out results
// collected by a buffered accessor, and when it was measured (days, as the job's time
// stamps).
class ScanPointInfoC
{
public:
    ScanPointInfoC(const StringC& strPointId, const ScanMeasRecordS& oRecord, std::unique_ptr<PointsAccessorC> poAccessor,
                   double dTime)
        : m_strPointId(strPointId), m_oRecord(oRecord), m_poAccessor(std::move(poAccessor)), m_dTime(dTime)
    {
    }
    ScanPointInfoC(ScanPointInfoC&&) = default;
    ScanPointInfoC& operator=(ScanPointInfoC&&) = default;
    // A point dropped unstored takes its results along.
    virtual ~ScanPointInfoC()
    {
        if (m_poAccessor)
        {
            m_poAccessor->ClearBufferedValues();
        }
    }

    const StringC& GetPointId() const { return m_strPointId; }
    const ScanMeasRecordS& GetRecord() const { return m_oRecord; }
    PointsAccessorC* GetAccessor() const { return m_poAccessor.get(); }
    double GetTime() const { return m_dTime; }

private:
    StringC m_strPointId;
    ScanMeasRecordS m_oRecord;
    std::unique_ptr<PointsAccessorC> m_poAccessor;
    double m_dTime;
};
} // namespace CVN
