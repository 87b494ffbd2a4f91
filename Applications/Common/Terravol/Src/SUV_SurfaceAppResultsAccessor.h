/*
 * Declares typed access to the result record of one surface. A caller binds the accessor to a
 * record and then reads or writes single fields; the label beside a setter names its field, and
 * the getter for the same value reads that field.
 */
#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace SUV::ACS
{
// Results of one surface: counts, the point added last, the triangulation
// statistics and the ends of the boundary chain.
class SurfaceAppResultsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    // The null default serves callers that bind a record with Attach afterwards.
    explicit SurfaceAppResultsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;
    void SetDTMEngineVersion(const StringC& value); // "_S_V_EngineVer"
    void SetSurfaceName(const StringC& value);      // "_S_V_SurfaceName"
    void GetSurfaceName(StringC& strOut) const;
    // Stored on its own, so it has to be written again when either of the two counts below
    // changes.
    void SetNoTotalPoints(unsigned long value); // "_S_V_TotalPts"
    unsigned long GetNoTotalPoints() const;
    void SetNoSurfacePoints(unsigned long value); // "_S_V_SurfacePts"
    unsigned long GetNoSurfacePoints() const;
    void SetNoBoundaryPoints(unsigned long value); // "_S_V_BoundaryPts"
    unsigned long GetNoBoundaryPoints() const;
    void SetLastAddedPointID(const StringC& value); // "_S_V_LastPtID"
    void GetLastAddedPointID(StringC& strOut) const;
    void SetLastAddedPointDateTime(double value); // "_S_V_LastPtTime"
    double GetLastAddedPointDateTime() const;
    // A setter, in spite of its name. It has to become false when points are added, because the
    // statistics below then no longer fit the points.
    void TriangulationIsValid(bool value); // "_S_V_DTMIsValid"
    bool IsTriangulationValid() const;
    void SetNoTriangles(unsigned long value); // "_S_V_NoTriangles"
    unsigned long GetNoTriangles() const;
    void SetArea2D(double value); // "_S_V_Area2D"
    double GetArea2D() const;
    void SetArea3D(double value); // "_S_V_Area3D"
    double GetArea3D() const;
    void SetPerimeter2D(double value); // "_S_V_Perimeter2D"
    double GetPerimeter2D() const;
    void SetPerimeter3D(double value); // "_S_V_Perimeter3D"
    double GetPerimeter3D() const;
    void SetLongestTriangleSide2D(double value); // "_S_V_LongSide2D"
    double GetLongestTriangleSide2D() const;
    void SetLongestTriangleSide3D(double value); // "_S_V_LongSide3D"
    double GetLongestTriangleSide3D() const;
    // The six bounds from here to the maximum elevation are independent fields and belong together
    // as one extent.
    void SetEastMin(double value); // "_S_V_MinEast"
    double GetEastMin() const;
    void SetEastMax(double value); // "_S_V_MaxEast"
    double GetEastMax() const;
    void SetNorthMin(double value); // "_S_V_MinNorth"
    double GetNorthMin() const;
    void SetNorthMax(double value); // "_S_V_MaxNorth"
    double GetNorthMax() const;
    void SetElevationMin(double value); // "_S_V_MinElev"
    double GetElevationMin() const;
    void SetElevationMax(double value); // "_S_V_MaxElev"
    double GetElevationMax() const;
    void SetVolumeToZeroHeight(double value); // "_S_V_VolToZeroHt"
    double GetVolumeToZeroHeight() const;
    // The ends of the chain are kept as object references, not as id texts.
    void SetFirstBoundaryPoint(const ODM::DbObjectC& value); // "_S_V_FirstBndPt"
    void GetFirstBoundaryPoint(ODM::DbObjectC& oOut) const;
    void SetLastBoundaryPoint(const ODM::DbObjectC& value); // "_S_V_LastBndPt"
    void GetLastBoundaryPoint(ODM::DbObjectC& oOut) const;
};
} // namespace SUV::ACS
