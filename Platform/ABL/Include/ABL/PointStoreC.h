#pragma once
#include "ABL/AveragePointSetC.h"
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbSurveyTables.h"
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
// into the measurement job, one point (id, grid coordinates, time, annotation; a height of
// a known kind with that kind and its datum kind) with the raw record of the instrument
// as a generic record on it (table MEAS_TABLE: angles, distance, reflector height, target
// offsets, flag word, measuring mode, record kind, the station point and the job record
// it belongs to). It also keeps the averaging mode: 0 and 1 average measurements of one
// point id, 2 is off.
// What an application records with the point (set-out results, a surface's records) is
// written by the records writer inside the same transaction: after a failure or a crash
// the job holds the point with all of its records or none of them.
class PointStoreC
{
public:
    static constexpr const char* MEAS_TABLE = ODM::TABLE_TpsMeasurement;
    // The table of the set-up records a station set-up writes on its station point.
    static constexpr const char* STATION_TABLE = ODM::TABLE_TpsStation;
    // The record a point stored with a job record leaves on that job record where the
    // application asks for it (SetPointRefsOnJobRecord): the point's reference, so that the
    // application's points are found from its record.
    static constexpr const char* JOB_POINT_TABLE = "JobRecordPoint";
    // Point classes: a point stored with its measurement, and one known by its angles only
    // (the job holds its raw record, no position of it).
    static constexpr short CLASS_Measured = 35;
    static constexpr short CLASS_AngleOnly = 50;
    // The coding a point stored with STORE_Coding takes from the survey model: its code type
    // and attribute values in a record of CODING_TABLE on the point (fields CodeType and
    // Attr00 to Attr19), its free code in a record of FREE_CODE_TABLE of the job (its code
    // the free code, stamped with the code time, field Point the point).
    static constexpr const char* CODING_TABLE = "PointCoding";
    static constexpr const char* FREE_CODE_TABLE = "FreeCode";
    enum StoreFlagE : short
    {
        STORE_Plain = 0,
        STORE_Coding = 1
    };
    static constexpr double DEFAULT_AVERAGING_LIMIT = 0.05;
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
    virtual ~PointStoreC();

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
    void SetPointRefsOnJobRecord(bool bOn) { m_bPointRefs = bOn; }
    // The time stamp of the free-code record of the next point relative to the point's own
    // (in the time stamp's unit): a code recorded just before or after its point; 0 stores
    // it at the point's own time.
    void SetCodeTimeOffset(double dOffset) { m_dCodeTimeOffset = dOffset; }
    double GetCodeTimeOffset() const { return m_dCodeTimeOffset; }
    // What the next points take from the survey model besides id and code (StoreFlagE).
    void SetStoreFlag(short nFlag) { m_nStoreFlag = nFlag; }
    short GetStoreFlag() const { return m_nStoreFlag; }
    // Ends a store: the averaging change is taken note of.
    virtual void FinishStore() { m_bAveragingChanged = false; }

    short GetAveragingMode() const { return m_nAveragingMode; }
    // A change of the mode is announced on the change subject (EVT_AveragingMode).
    void SetAveragingMode(short nMode);
    static constexpr long EVT_AveragingMode = 1;
    OBS::SubjectC& GetChangeSubject() { return m_oChangeSubject; }
    // Averaging can start once the current point id has two measurements.
    bool CanStartAveraging() const { return GetAveragingCount() >= 2; }
    bool IsAveragingInUse() const { return m_nAveragingMode < AVG_Off; }
    bool IsAveragingChanged() const { return m_bAveragingChanged; }
    // The number of measurements of the survey model's current point id in the job.
    unsigned long GetAveragingCount() const;
    // Averaging is on (mode 0 or 1).
    bool IsAveraging() const { return IsAveragingInUse(); }
    // The measurements of the point id stored last, read anew, with the point stored last
    // as their target; empty before the first store.
    AveragePointSetC GetAveragePointSet() const;
    // Averaging is on and the point id has two measurements or more.
    bool HasAveragedPoint() const;
    // Whether the measurements of the point id lie farther apart than the limits (metres).
    bool IsAverageOutOfLimit() const;
    void SetAveragingLimits(double dPlan, double dHeight);
    // While not active nothing is stored. The store of the measuring screen shown is the
    // active one.
    void Activate(bool bActive);
    bool IsActive() const { return m_bActive; }
    // Null while no measuring screen is shown.
    static PointStoreC* GetActive();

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
    // The job's point of the instrument's current set-up; null without a set-up or when
    // the job does not hold it.
    static ODM::DbObjectC FindStationPoint(const ODM::DbDatabaseC& oJob);
    // Stores a raw record with a job point, as a store does, with the instrument's
    // measurement configuration of now: its kind, station point, job record and time.
    static void WriteMeasRecord(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, const TPI::MeasDataC& oRecord,
                                short nKind = 0, const ODM::DbObjectC& oStation = ODM::DbObjectC(),
                                const ODM::DbObjectC& oJobRecord = ODM::DbObjectC(), double dTime = 0.0);

    // What the first raw record of a point says of the measuring: the reflector's additive
    // constant (kept in single precision), the target aiming and EDM modes, the reflector
    // height; and, where the job holds them, the settings EDM kind, precise aiming and
    // low-visibility mode, the reflector's name and kind, and the prism search's target view.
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
        bool bReflector = false;
        StringC strReflector;
        int nReflectorType = 0;
        bool bTargetView = false;
        int nTargetViewMode = 0;
    };
    // Nothing found (bMeasurement false) for a point without a raw record.
    static MeasSettingsS GetMeasSettings(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint);

private:
    // The survey model's code type, attribute values and free code with the point.
    void WriteCoding(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint) const;

    SurveyModelC* m_poSurveyModel;
    SurveyModelPositionI* m_poPosition;
    ODM::DbObjectC m_oStoredPoint;
    StringC m_strStoredPointId;
    ODM::DbObjectC m_oJobRecord;
    double m_dTimeStamp = 0.0;
    double m_dCodeTimeOffset = 0.0;
    short m_nStoreFlag = STORE_Plain;
    double m_dPlanLimit = DEFAULT_AVERAGING_LIMIT;
    double m_dHeightLimit = DEFAULT_AVERAGING_LIMIT;
    short m_nRecordKind = 0;
    short m_nAveragingMode = AVG_Off;
    bool m_bAveragingChanged = false;
    bool m_bActive = false;
    bool m_bPointRefs = false;
    OBS::SubjectC m_oChangeSubject;
};
} // namespace ABL
