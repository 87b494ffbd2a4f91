#pragma once
#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/PointAveragingC.h"
#include "ABL/SurveyModelDelegatorC.h"
#include "Kesta/ReceiverC.h"

namespace ABL
{
class PointStoreC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace GBL
{
// The GNSS survey model: the receiver's current epoch with its position reduced to the
// ground (the phase centre lowered by the antenna height the epoch was raised by) and
// converted into the measurement job's grid. A position that does not convert leaves the
// grid position empty and keeps the converter's error code. Each epoch is announced on the
// position subject.
class SurveyModelC : public ABL::SurveyModelDelegatorC,
                     public ABL::SurveyModelPositionI,
                     public ABL::GpsSurveyModelAccessorI
{
public:
    // Set in the state flags while the position is an occupation's result that the
    // application has not taken yet.
    static constexpr unsigned FLAG_Occupied = 0x40;
    // The table of the WGS84 position stored beside a GNSS point's grid position.
    static constexpr const char* WGS84_TABLE = "GnssPosition";

    struct MeasDataS
    {
        Kesta::ReceiverC::FixKindE eFix = Kesta::ReceiverC::FIX_None;
        unsigned unFlags = 0;
        double d3DQuality = 0.0;
        double dPlanQuality = 0.0;
        double dHeightQuality = 0.0;
        int64_t llTimeMs = 0;
        // The antenna's vertical height the position was reduced by; negative for none.
        float fAntHeight = -1.0F;
        bool GetAntHeight(float& fHeight) const
        {
            fHeight = fAntHeight;
            return fAntHeight >= 0.0F;
        }
    };
    // The bull's-eye mode that orients by the sun.
    static constexpr int BULLSEYE_Sun = 7;

    // The kind is the framework's and has no meaning here.
    explicit SurveyModelC(int = 0) {}
    ~SurveyModelC() override = default;
    SurveyModelC(const SurveyModelC&) = delete;
    SurveyModelC& operator=(const SurveyModelC&) = delete;

    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oPositionSubject; }

    // An epoch of the receiver becomes the current position and is announced.
    void OnEpoch(const Kesta::ReceiverC::EpochS& oEpoch);
    // The occupied point: its ground position in WGS84 and the grid, and the qualities;
    // flagged as occupied until ClearOccupied.
    void SetOccupied(const SensorData::PositionC& oWgs84, const MeasDataS& oData);
    void ClearOccupied() { m_oData.unFlags &= ~FLAG_Occupied; }

    bool HasEpoch() const { return m_bHasEpoch; }
    const MeasDataS& GetMeasData() const { return m_oData; }
    // The pole foot in WGS84 (geodetic, radians); no dimension without a fix.
    const SensorData::PositionC& GetWgs84Position() const { return m_oWgs84; }
    // The antenna's vertical height of the current epoch.
    float GetAntHeight() const { return m_fAntHeight; }
    // The epoch's position was lowered by the antenna height of then: a height held since
    // moves a grid position of it by the difference.
    void FollowHeldAntennaHeight(SensorData::PositionC& oGrid) const;
    // A height measured to the antenna becomes the receiver's set-up, for the epochs from
    // the next one on; false, the set-up as it was, for one it cannot take.
    bool TakeAntennaHeight(double dHeight);
    // Whether the current position belongs to the positions of a job: its WGS84 position
    // converts into the grid of the job's own coordinate system.
    bool CheckJobPosition(ODM::DbDatabaseC* poJob) const;

    SensorData::PositionC GetGpsPosition() const override { return m_oWgs84; }
    float GetAntennaHeight(bool bVertical) const override { return bVertical ? m_fAntHeight : m_fMeasuredAntHeight; }
    float GetHeldAntennaHeight() const override;
    bool GetCoordQuality(double& dQuality) const override;
    bool GetBullsEyeValue(int nMode, double& dValue) const override;
    // The converter's error of the current position; 0 when it converted.
    long GetConversionError() const { return m_lConversionError; }
    // 2 while the receiver has a position, 1 otherwise.
    int GetState() const;

    // Averaging of the current point id in the measurement job: the mode is the point
    // store's (2, off, without one), the counts and the limits test those of
    // ABL::PointAveragingC, read anew each time.
    void SetPointStore(ABL::PointStoreC* poPointStore) { m_poPointStore = poPointStore; }
    short GetAveragingMode() const;
    void SetAveragingMode(short nMode);
    unsigned long GetAveragingCount(int nKind) const;
    bool AreAveragingLimitsExceeded() const;
    // The limits an averaged measurement may lie from the others, in plan and in height.
    void SetAveragingLimits(double dPlan, double dHeight);
    double GetAveragingPlanLimit() const { return m_dPlanLimit; }
    double GetAveragingHeightLimit() const { return m_dHeightLimit; }
    // While averaging is on and the id has two averaged measurements: their mean.
    bool HasAveragedPoint() const;
    SensorData::PositionC GetAveragedPoint() const;

    // Writes the WGS84 position of the current point beside its grid position, with the
    // job record the point belongs to (none when null).
    void WriteWgs84Record(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, double dTimeStamp,
                          const ODM::DbObjectC& oJobRecord) const;
    // The WGS84 position stored with a job point; no dimension when it has none.
    static SensorData::PositionC ReadWgs84Position(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint);

    static constexpr double DEFAULT_AVERAGING_LIMIT = 0.05;

private:
    void Convert();
    // Empty without a measurement job or when it cannot be read.
    ABL::PointAveragingC ReadAveraging() const;

    bool m_bHasEpoch = false;
    MeasDataS m_oData;
    SensorData::PositionC m_oWgs84;
    SensorData::PositionC m_oPosition;
    float m_fAntHeight = 0.0F;
    float m_fMeasuredAntHeight = 0.0F;
    long m_lConversionError = 0;
    OBS::SubjectC m_oPositionSubject;
    ABL::PointStoreC* m_poPointStore = nullptr;
    double m_dPlanLimit = DEFAULT_AVERAGING_LIMIT;
    double m_dHeightLimit = DEFAULT_AVERAGING_LIMIT;
};
} // namespace GBL
