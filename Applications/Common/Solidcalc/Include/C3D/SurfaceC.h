#pragma once
#include "C3D/C3D_Export.h"
#include "C3D/C3D_Params.h"
#include "C3D/CloudC.h"
#include "MscKernel/GPolyhedron.h"

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <vector>

namespace C3D
{
class ProgressStateC;

// A list of clouds shared with the caller and, once meshed, one mesh the surface owns.
class C3D_EXPORT SurfaceC
{
public:
    // The point budget of a merge over the non-fixed clouds of at least MERGE_MIN_POINTS.
    static constexpr unsigned MERGE_BUDGET = 580000;
    static constexpr unsigned MERGE_MIN_POINTS = 100;
    // A cloud below this size is sorted when added.
    static constexpr unsigned SORT_BELOW = 500;

    SurfaceC();
    SurfaceC(const SurfaceC& oOther);
    virtual ~SurfaceC();
    SurfaceC& operator=(const SurfaceC& oOther);

    // Merges the clouds into the first one visited; a failing join answers its code, the
    // cloud it could not join left in the list with its points.
    virtual int MergeClouds(bool bIncludeFixed, bool bReduce, ProgressStateC* poProgress);
    virtual int CollectFixedPoints(boost::shared_ptr<CloudC>& poTarget);

    bool AddCloud(boost::shared_ptr<CloudC>& poCloud);
    void AddClouds(std::vector<boost::shared_ptr<CloudC>>& vecClouds);
    void ClearClouds();
    void ResetCloudIterator();
    int GetFirstCloud(boost::shared_ptr<CloudC>& poCloud);
    bool GetNextCloud(boost::shared_ptr<CloudC>& poCloud);
    // Largest first: more points, then the greater mean point distance.
    void SortClouds();
    static bool CompareClouds(boost::shared_ptr<CloudC> poFirst, boost::shared_ptr<CloudC> poSecond);
    bool GetMesh(MscKernel::Mesh::GPolyhedron*& poMesh);
    void SetMesh(MscKernel::Mesh::GPolyhedron* poMesh);
    // The mesh the surface already holds changes nothing.
    void SetMesh(MscKernel::Mesh::GPolyhedron* poMesh, bool& bCopy);
    void DeleteMesh();

    // The mesh's repair and measures. KeepMainPiece frees every piece but the largest.
    int KeepMainPiece();
    bool HasSeveralPieces();
    bool GetSurfaceArea(double& dArea);
    // True when the volume written is not 0.0; the kit's volume of an open mesh is 0.0.
    bool GetVolume(double& dVolume, bool bAbsolute);
    // The lower, then the upper corner.
    int GetBoundingBox(Point3& oFirst, Point3& oSecond);
    // The first count is the triangles', the second the vertices'.
    int GetFirstElementCount(unsigned& nCount);
    int GetSecondElementCount(unsigned& nCount);
    // The outer contour's 3D length, its length in plan and the plan area it encloses.
    bool GetContourMeasures(double& dLength, double& dPlanLength, double& dPlanArea);

protected:
    std::vector<boost::shared_ptr<CloudC>> m_vecClouds;

private:
    MscKernel::Mesh::GPolyhedron* m_poMesh = nullptr;
    std::uint32_t m_nIterationIndex = 0;
    bool m_bHasMesh = false;
};
} // namespace C3D
