#pragma once
#include "ABL/GeometryPointIteratorC.h"
#include "GMP/MultipointC.h"
#include "GUI/GModelC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "REP_Math.h"
#include "SensorData/PositionC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class RefPlaneModelC;

// How a plane is shifted parallel.
enum OffsetDefE : short
{
    OD_None = 0,
    // Through the offset point.
    OD_ByPoint = 1,
    // By the offset distance, positive towards the positive side.
    OD_ByDistance = 2,
};

// How the grid on the plane is oriented.
enum OrientationGridE : short
{
    OG_FallLine = 0,
    OG_ByPoint = 1,
};

// One plane while it is defined, edited or loaded: its name, the job points that define
// it each with its use flag, its origin with the local X and Z given to it, the point on
// its positive side, the orientation of its grid, an optional parallel offset and the
// statistics of the last fit. Pages bind their lines to its items by id. Changes of the
// defining points are announced on the points subject: 0 the points, a use flag or
// coordinates, 1 the origin.
class DefineReferencePlaneModelC : public GUI::GModelC, public OBS::CommandC
{
public:
    enum ItemE : long
    {
        MI_METHOD = 1,
        MI_PLANE_ID = 2,
        MI_SELECTED_PLANE = 3,
        MI_DATE = 4,
        MI_TIME = 5,
        MI_NO_POINTS = 6,
        MI_LAST_STORED_POINT_ID = 8,
        MI_USE_LOCAL_PLANE_COORD_SYS = 9,
        MI_SELECTED_ORIGIN_POINT_ID = 10,
        MI_ORIGIN_LOCAL_COORD_X = 11,
        MI_ORIGIN_LOCAL_COORD_Z = 12,
        MI_OFFSET_POINT = 13,
        MI_USE_OFFSET = 14,
        MI_OFFSET_KIND = 15,
        MI_OFFSET = 16,
        MI_POSITIVE_POINT = 17,
        MI_DEF_PNTS_STD_DEV = 18,
        MI_DELTA_DIST_MAX = 19,
        MI_ORIENTATION_GRID_TYPE = 22,
        MI_ORIENTATION_POINT = 23,
    };
    // Methods of obtaining the plane.
    enum MethodE : short
    {
        METHOD_Measure = 0,
        METHOD_JobPoints = 1,
        METHOD_StoredPlane = 2,
    };
    // Which input a page should focus after a failed check.
    enum FocusE : long
    {
        FOCUS_None = 0,
        FOCUS_Points = 2,
        FOCUS_PositiveSide = 3,
        FOCUS_Orientation = 4,
    };
    // Announcements of the points subject.
    enum PointsChangeE : long
    {
        PC_Points = 0,
        PC_Origin = 1,
    };
    // The job record kind of a stored plane.
    static constexpr long PLANE_FEATURE_TYPE = 6;

    DefineReferencePlaneModelC(ODM::DbDatabaseC* poDatabase, RefPlaneModelC* poRefPlaneModel);
    ~DefineReferencePlaneModelC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual void OnPointsChanged();

    GMP::MultipointC* GetMultipoint() const { return m_poMultipoint.get(); }
    ABL::GeometryPointIteratorC* GetMultipointIterator() const { return m_poPointIterator.get(); }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    RefPlaneModelC* GetRefPlaneModel() const { return m_poRefPlaneModel; }
    OBS::SubjectC* GetPointsSubject() { return &m_oPointsSubject; }
    const ODM::DbObjectC& GetPlaneRecordRef() const { return m_oPlaneRecordRef; }
    void SetPlaneRecordRef(const ODM::DbObjectC& oRecord) { m_oPlaneRecordRef = oRecord; }
    ODM::DbObjectC GetOriginPointRef() const { return m_oOriginPointRef; }
    ODM::DbObjectC GetOrientationPointRef() const { return m_oOrientationPointRef; }
    ODM::DbObjectC GetOffsetPointRef() const { return m_oOffsetPointRef; }
    void SetOrientationPointRef(const ODM::DbObjectC& oPoint);
    void SetOffsetPointRef(const ODM::DbObjectC& oPoint);
    // The application's proposal (the station point) while none was chosen.
    ODM::DbObjectC GetPositiveSidePointRef();
    void SetPositiveSidePointRef(const ODM::DbObjectC& oPoint) { m_oPositiveSidePointRef = oPoint; }
    long GetFocusRequest() const { return m_lFocusRequest; }
    void SetFocusRequest(long lFocus) { m_lFocusRequest = lFocus; }
    StringC GetPlaneId() const;
    double GetOffset() const;
    bool UseLocalPlaneCoordSys() const;
    // The coordinate type of the stored plane: 0 local plane coordinates, 1 none.
    short GetCoordType() const { return UseLocalPlaneCoordSys() ? 0 : 1; }
    bool HasDeltaDistMax() const { return !IsItemEmpty(MI_DELTA_DIST_MAX); }
    bool HasDefPntsStdDev() const { return !IsItemEmpty(MI_DEF_PNTS_STD_DEV); }
    double GetDeltaDistMax() const;
    double GetDefPntsStdDev() const;
    bool HasStoredPlanes() const;
    void TakeLocalCoordSysFromConfig();

    // Operations on the defining points.
    void AddPoint(const ODM::DbObjectC& oPoint);
    void DeleteCurrentPoint();
    void ToggleCurrentPoint();
    void SetOriginToCurrentPoint();
    // Reads every point again: removes those gone from the job, converts the others, and
    // keeps the origin on a point that converts.
    void UpdatePoints(bool bReportErrors, bool bDisableUnconvertible);
    void UpdatePointItems();
    void ResetPlane();

    // The stored plane.
    bool CheckPlaneId();
    // True only when the plane was committed to the job; until then the model keeps its
    // points, so that a failed store can be tried again.
    bool StorePlane();
    void LoadPlane(const ODM::DbObjectC& oRecord);
    // A stored plane chosen in the list: described here and made the application's active
    // plane at once, however the page is left.
    void ChoosePlane(const ODM::DbObjectC& oRecord);

    // The plane of the definition, unshifted.
    bool CreatePlane(REP_PlaneC& oPlane, bool bReportErrors);
    // The application's text that says why the last CreatePlane made no plane; 0 after
    // one that made it.
    unsigned long GetNoPlaneReason() const { return m_ulNoPlaneReason; }
    // The plane a store is made of: entries that make none are said so on screen, since a
    // definition stored without its plane would stand in the job as a plane that is not there.
    bool CreatePlaneToStore(REP_PlaneC& oPlane);
    bool SetPositiveSide(REP_PlaneC& oPlane);
    void ApplyOffset(REP_PlaneC& oPlane);
    // Checks before a plane is stored: each shows why it fails and asks for the focus.
    bool CheckPointsDefinePlane();
    bool ConfirmTwoPoints();
    bool ConfirmDeltaDistMax();
    bool CheckPositiveSide();
    bool CheckOrientation();

private:
    void DeclareItems();
    bool ReadDouble(long lId, double& dValue, const char* pszAssertion) const;
    short ReadShort(long lId, const char* pszAssertion) const;
    bool ComputeGridRotation(REP_PlaneC& oPlane, const GMP::Point3DC& oOrigin);
    // False, with the reason kept for GetNoPlaneReason.
    bool NoPlane(unsigned long ulReason);
    void UpdateStatistics(const REP_PlaneC& oPlane);
    bool AllPointsReadable() const;
    void UpdateOffsetFromPoint();
    bool IsOffsetPointUsable() const;
    void WritePlaneSettings(const ODM::DbObjectC& oRecord);
    void ReadPlaneSettings(const ODM::DbObjectC& oRecord);
    void LogPlaneLoaded() const;
    void LogDefiningPoints() const;

    ODM::DbDatabaseC* m_poDatabase;
    std::unique_ptr<GMP::MultipointC> m_poMultipoint;
    std::unique_ptr<ABL::GeometryPointIteratorC> m_poPointIterator;
    RefPlaneModelC* m_poRefPlaneModel;
    ODM::DbObjectC m_oPlaneRecordRef;
    OBS::SubjectC m_oPointsSubject;
    ODM::DbObjectC m_oPositiveSidePointRef;
    ODM::DbObjectC m_oOriginPointRef;
    ODM::DbObjectC m_oOrientationPointRef;
    ODM::DbObjectC m_oOffsetPointRef;
    long m_lFocusRequest = FOCUS_None;
    unsigned long m_ulNoPlaneReason = 0;
};
} // namespace REP
