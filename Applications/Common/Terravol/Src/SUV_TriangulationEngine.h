#pragma once
#include <memory>
#include <vector>
#include "Common/StringC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "SUV_ProgressIndicator.h"
#include "TRI_Error.h"
#include "TRI_Triangulation.h"

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace SUV
{
class SurfaceC;

// Triangulates one surface at a time (its points, with its boundary chain as a closed
// constraint polygon), keeps that triangulation until the next one, stores its statistics
// with the surface, computes volumes on it and stores it as a DTM job or a DXF file.
// Engine errors reach the surveyor as one message box.
class TriangulationEngineC
{
public:
    TriangulationEngineC();
    TriangulationEngineC(const TriangulationEngineC&) = delete;
    TriangulationEngineC& operator=(const TriangulationEngineC&) = delete;
    ~TriangulationEngineC();

    // False after an engine error (shown); a boundary that encloses nothing is one.
    bool Triangulate(SurfaceC& oSurface, int& nCoincident, int& nRemoved);
    bool InsertBoundary(SurfaceC& oSurface, int& nRemoved);
    // The points of the hull, in its order, become the boundary; false when the job refused
    // (its box has told the surveyor), and the boundary is the one the job kept.
    bool CreateBoundaryFromConvexHull(SurfaceC& oSurface);
    bool GetTriangulationLines(std::vector<GMP::RefCountPtrC<GMP::LineC>>& vecLines);
    bool ComputeVolume(SurfaceC& oSurface);
    // A plan polygon, its corners in order.
    typedef std::vector<std::pair<double, double>> PlanPolygonT;
    // The parts of the triangles below the height (the cut, as the volumes name it: the room
    // between the surface and the level) and above it (the fill), in plan; a part of no area
    // is left out.
    bool GetCutAndFill(double dHeight, std::vector<PlanPolygonT>& vecCut, std::vector<PlanPolygonT>& vecFill) const;

    // A name no DTM job of the DTM device has: the wished one, else it followed by 2, 3, ...
    // "<Database Error>" when the jobs cannot be read.
    StringC GetUniqueDtmName(const StringC& strWished);
    // A new DTM job with the triangulation as terrain model; a failed store leaves no job and
    // is told to the surveyor here, once.
    bool StoreToDtm(const StringC& strWished);
    // Written whole or not at all: an existing file stays as it was when the write fails.
    bool StoreToDxf(const StringC& strPath);

    static StringC GetEngineVersion();
    int GetNoNodes();
    int GetNoTriangles();
    double GetArea2D();
    double GetArea3D();
    double GetLongestSide2D();
    double GetMinElevation();
    double GetMaxElevation();
    OBS::SubjectC& GetProgressCtrl() { return m_oProgressIndicator.GetSignal(); }
    const TRI::ConstrainedC* GetTriangulation() const { return m_pTriangulation.get(); }

    // The memory device of the DTM jobs.
    static constexpr unsigned long DTM_DEVICE = 2;

private:
    void ClearNodes();
    void BuildNodes(SurfaceC& oSurface);
    void StoreStatistics(SurfaceC& oSurface);
    // The unique ids of the job points on the convex hull of the surface's points, in hull
    // order; none for fewer than two points.
    static std::vector<long> ConvexHullIds(SurfaceC& oSurface);
    // The stockpile volume against a base spanned by the triangulation's outer ring.
    double ComputeStockpileVolume();
    bool ComputeVolumeOf(SurfaceC& oSurface);
    bool RequireTriangulation() const;
    TRI::StatisticsC GetStatistics();
    void ShowError(const TRI::TriangulationErrorC& oError) const;
    // False when the device's jobs cannot be read.
    bool FindUniqueDtmName(const StringC& strWished, StringC& strName);
    // The job's properties and the terrain model, into the job being made.
    void WriteDtmJob(ODM::DbDatabaseC& oDatabase, const StringC& strName);

    std::unique_ptr<TRI::ConstrainedC> m_pTriangulation;
    std::vector<TRI::NodeC*> m_vecNodes;
    std::vector<TRI::NodeC*> m_vecCoincidentNodes;
    ProgressIndicatorC m_oProgressIndicator;
};
} // namespace SUV
