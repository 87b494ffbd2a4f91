#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "REP_Math.h"
#include "SensorData/PositionC.h"

namespace GUI
{
class ModelC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class ApplSettingsAccessorC;

// Tasks of the application.
enum TaskE : long
{
    TSK_MeasOnPlane = 1,
    TSK_ScanPlane = 2,
    TSK_ScanSurface = 3,
};

// A distance that may have no value.
struct OffsetResultS
{
    bool bValid = false;
    double dValue = 0.0;
};

// What every controller of the application shares: the task, the active plane (its
// record, name and geometry), the offsets of the measured position and of a selected point
// to it, and the settings kept from one run to the next (archive 1 of the application).
// The sensor builds derive from it and say where the station and the measurement are.
class RefPlaneModelC
{
public:
    // Quantities and sources of the offsets.
    enum QuantityE
    {
        Q_HeightDifference = 0,
        Q_Distance = 1,
    };
    enum SourceE
    {
        S_Position = 0,
        S_SelectedPoint = 1,
    };
    // Announcements of the change event.
    enum ChangeE
    {
        CHG_SelectedPoint = 0,
        CHG_Position = 1,
    };

    // Reads the kept settings.
    explicit RefPlaneModelC(ODM::DbDatabaseC* poDatabase);
    // Keeps the settings for the next run.
    virtual ~RefPlaneModelC();
    RefPlaneModelC(const RefPlaneModelC&) = delete;
    RefPlaneModelC& operator=(const RefPlaneModelC&) = delete;

    // The sensor's survey model, which gives the measured position; null without one.
    virtual GUI::ModelC* GetSurveyModel() = 0;
    virtual void SetTask(long lTask) { m_lTask = lTask; }
    // Recomputes the offsets of the measured position and announces CHG_Position.
    virtual void UpdatePosition();
    // Drops the measured position once it is stored and announces CHG_Position: the next id
    // has no values until it is measured.
    void ClearPosition();
    // Writes the description of the active plane onto the record of a stored measurement;
    // false without a record, and a job that refuses it shown.
    virtual bool CreateDbApplSettings(const ODM::DbObjectC& oApplication);
    virtual bool IsTaskAvailable(long lTask) const = 0;
    // The job point the instrument stands on; null without one.
    virtual ODM::DbObjectC GetStationPoint() = 0;
    // The instrument's position; without coordinates when there is none.
    virtual SensorData::PositionC GetStationPosition() = 0;
    // Whether the measured position has no distance, so no offsets.
    virtual bool IsPositionWithoutOffsets() = 0;

    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    long GetTask() const { return m_lTask; }
    bool IsPlaneTask() const { return m_lTask != TSK_ScanSurface; }
    unsigned long GetDefineMethod() const { return m_ulDefineMethod; }
    void SetDefineMethod(unsigned long ulMethod) { m_ulDefineMethod = ulMethod; }
    bool IsGlobalCoordSys() const { return m_lGlobalCoordSys != 0; }
    void SetGlobalCoordSys(bool bGlobal) { m_lGlobalCoordSys = bGlobal ? 1 : 0; }
    const StringC& GetPlaneId() const { return m_strPlaneId; }
    void SetPlaneId(const StringC& strPlaneId) { m_strPlaneId = strPlaneId; }
    const ODM::DbObjectC& GetPlaneFeature() const { return m_oPlaneFeature; }
    void SetPlaneFeature(const ODM::DbObjectC& oFeature) { m_oPlaneFeature = oFeature; }
    const REP_PlaneC& GetPlane() const { return m_oPlane; }
    // Makes a stored plane the active one; false when it cannot be computed.
    bool LoadPlane(const ODM::DbObjectC& oFeature);
    // Reported and answered with an invalid record for a quantity or source out of range.
    const OffsetResultS& GetOffsetResult(int nQuantity, int nSource) const;
    void SetOffsetResult(const OffsetResultS& oResult, int nQuantity, int nSource);
    const ODM::DbObjectC& GetSelectedTechPt() const { return m_oSelectedPoint; }
    const SensorData::PositionC& GetSelectedPosition() const { return m_oSelectedPosition; }
    // Selects a point; bLoad computes its offsets. Announces CHG_SelectedPoint.
    void SetSelectedTechPt(const ODM::DbObjectC& oPoint, bool bLoad);
    OBS::SubjectC& GetChangeEvent() { return m_oChangeEvent; }

private:
    // The offsets of a grid position into the results of a source.
    void ComputeOffsets(const SensorData::PositionC& oPosition, int nSource);
    // The plane fields and the defining points of a planar task's record.
    bool WritePlaneDescription(const ODM::DbObjectC& oApplication, ApplSettingsAccessorC& oSettings,
                               double dTolerance);
    void ReadSettings();
    void WriteSettings() const;

    ODM::DbDatabaseC* m_poDatabase;
    REP_PlaneC m_oPlane;
    long m_lTask = TSK_MeasOnPlane;
    unsigned long m_ulDefineMethod = 1;
    long m_lGlobalCoordSys = 0;
    StringC m_strPlaneId;
    ODM::DbObjectC m_oPlaneFeature;
    OffsetResultS m_aoOffsets[2][2];
    ODM::DbObjectC m_oSelectedPoint;
    SensorData::PositionC m_oSelectedPosition;
    OBS::SubjectC m_oChangeEvent;
};
} // namespace REP
