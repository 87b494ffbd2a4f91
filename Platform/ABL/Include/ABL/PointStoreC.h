#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

#include <optional>

#include <functional>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class SurveyModelC;
class SurveyModelPositionI;

// The framework's point store of a measurement: writes the survey model's current point
// into the measurement job, one point (id, grid coordinates, time, annotation) with the
// raw record of the instrument as a generic record on it (table MEAS_TABLE: angles,
// distance, reflector height, target offsets, flag word, measuring mode, record kind,
// the station point and the job record it belongs to). It also keeps the averaging
// mode: 0 and 1 average measurements of one point id, 2 is off.
// What an application records with the point (set-out results, a surface's records) is
// written by the records writer inside the same transaction: after a failure or a crash
// the job holds the point with all of its records or none of them.
class PointStoreC
{
public:
    static constexpr const char* MEAS_TABLE = "TpsMeasurement";
    // The table of the set-up records a station set-up writes on its station point.
    static constexpr const char* STATION_TABLE = "TpsStation";
    // Point classes: a point stored with its measurement, and one known by its angles only
    // (the job holds its raw record, no position of it).
    static constexpr short CLASS_Measured = 35;
    static constexpr short CLASS_AngleOnly = 50;
    enum AveragingModeE : short
    {
        AVG_Automatic = 0,
        AVG_Confirm = 1,
        AVG_Off = 2
    };

    // Writes the application's records of the point just stored; false or a job-database
    // error leaves nothing of the point in the job.
    using RecordsWriterT = std::function<bool(const ODM::DbObjectC& oPoint)>;

    PointStoreC(SurveyModelC* poSurveyModel, SurveyModelPositionI* poPosition);
    virtual ~PointStoreC() = default;

    // Stores the point with its raw record (when the survey model has one) and what the writer (when given) records with
    // it, all or nothing; false (a job-database error reported) when it cannot be.
    virtual bool StorePoint(const RecordsWriterT& fnWriteRecords = RecordsWriterT());
    // The point stored last; null before the first.
    virtual ODM::DbObjectC GetStoredPoint() const { return m_oStoredPoint; }
    // Its point id, as the surveyor is told it.
    const StringC& GetStoredPointId() const { return m_strStoredPointId; }
    virtual void SetJobRecord(const ODM::DbObjectC& oRecord) { m_oJobRecord = oRecord; }
    virtual void SetTimeStamp(double dTime) { m_dTimeStamp = dTime; }
    virtual void SetRecordKind(short nKind) { m_nRecordKind = nKind; }
    // Ends a store: the averaging change is taken note of.
    virtual void FinishStore() { m_bAveragingChanged = false; }

    short GetAveragingMode() const { return m_nAveragingMode; }
    void SetAveragingMode(short nMode);
    // Averaging can start once the current point id has two measurements.
    bool CanStartAveraging() const { return GetAveragingCount() >= 2; }
    bool IsAveragingInUse() const { return m_nAveragingMode < AVG_Off; }
    bool IsAveragingChanged() const { return m_bAveragingChanged; }
    // The number of measurements of the survey model's current point id in the job.
    unsigned long GetAveragingCount() const;
    // While not active nothing is stored.
    void Activate(bool bActive) { m_bActive = bActive; }
    bool IsActive() const { return m_bActive; }

    const ODM::DbObjectC& GetJobRecord() const { return m_oJobRecord; }
    short GetRecordKind() const { return m_nRecordKind; }

    // The application object of the measurement job the stored points belong to, made once
    // per name, number (the sensor kind), sub-application and derived number; null without
    // a job or when the job refuses it (reported).
    static ODM::DbObjectC CreateJobRecord(const StringC& strApplication, long lNumber, long lSubApplication,
                                          long lDerived);
    // The stored positions of one point id, oldest first.
    static std::vector<SensorData::PositionC> GetMeasurements(const ODM::DbDatabaseC& oJob, const StringC& strId);
    // The raw record stored first with a job point (angles, distance, reflector height,
    // offsets, flag word, mode); empty when the point has none.
    static std::optional<TPI::MeasDataC> GetFirstRecord(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint);
    // Stores a raw record with a job point, as a store does, with the instrument's
    // measurement configuration of now.
    static void WriteMeasRecord(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, const TPI::MeasDataC& oRecord);

    // What the first raw record of a point says of the measuring: the reflector's additive
    // constant (kept in single precision), the target aiming and EDM modes, the reflector
    // height; and, where the job holds them, the settings EDM kind, precise aiming and
    // low-visibility mode.
    struct MeasSettingsS
    {
        bool bMeasurement = false;
        float fAddConst = 0.0F;
        long lATRMode = 0;
        long lEDMMode = 0;
        float fReflectorHeight = 0.0F;
        bool bSettings = false;
        long lEDMKind = 0;
        unsigned char ucPrecAim = 0;
        long lLowVisMode = 0;
    };
    // Nothing found (bMeasurement false) for a point without a raw record.
    static MeasSettingsS GetMeasSettings(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint);

private:
    SurveyModelC* m_poSurveyModel;
    SurveyModelPositionI* m_poPosition;
    ODM::DbObjectC m_oStoredPoint;
    StringC m_strStoredPointId;
    ODM::DbObjectC m_oJobRecord;
    double m_dTimeStamp = 0.0;
    short m_nRecordKind = 0;
    short m_nAveragingMode = AVG_Off;
    bool m_bAveragingChanged = false;
    bool m_bActive = false;
};
} // namespace ABL
