#pragma once
#include "C3D/C3D_Export.h"
#include "C3D/C3D_Params.h"
#include "C3D/C3D_Results.h"
#include "C3D/CloudC.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/GPolyhedron.h"
#include "MscKernel/TableSimpleOf.h"

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <cstdint>
#include <string>

namespace C3D
{
class ProgressStateC;
class SurfaceC;
class SurfaceConstrainC;

// The library object: initialises the kit, keeps the record of the last failure, gives the
// parameter defaults and runs the file operations. No exception leaves any of its members:
// a kit exception becomes a result code and the error record.
class C3D_EXPORT SolidcalcC
{
public:
    // The capacity of the error message in characters, terminator included.
    static const std::int32_t MESSAGE_CAPACITY;

    SolidcalcC();
    SolidcalcC(const SolidcalcC& oOther);
    virtual ~SolidcalcC();
    SolidcalcC& operator=(const SolidcalcC& oOther);

    // The composite operations reach these four through the object, so that a derived
    // library object can change the defaults and the spacing estimate.
    virtual void GetDefaultMeshParams(MeshParamsC& oParams);
    virtual void SetExactInsertionParams(MeshParamsC& oParams);
    virtual void GetDefaultCleanParams(CleanParamsC& oParams);
    virtual void EstimateSpacing(unsigned& nPoints, double& dArea, float& fSpacing, float& fMaxEdge);

    // Two entries without effect.
    static int ReservedEntry1();
    static int ReservedEntry2();

    bool Initialise();
    static int SetMemoryLimit(unsigned nBytes);
    static std::size_t GetMemoryInUse();
    std::size_t GetMemoryPeak();
    void ResetMemoryPeak();
    static bool IsMemoryCritical();
    void SetThreadCount(int nCount);
    void SetLastError(int& nCode, const wchar_t* pszMessage);
    bool GetLastError(int& nCode, wchar_t* pszBuffer);
    void SetLastErrorCode(int nCode);
    bool IsUninitialised();
    int GetFailureCause(ProgressStateC* poProgress);
    bool IsCancelled(ProgressStateC* poProgress);
    void GetDefaultDirection(int nUnused, Point3* poDirection);

    // A read that yields no cloud answers RES_NO_DATA and leaves the holder as it was.
    int LoadCloud(int& nFormat, std::string strPath, boost::shared_ptr<CloudC>& poTarget, bool& bSingle,
                  ProgressStateC* poProgress);
    // The clouds read are added to oClouds, which stays the caller's also on failure.
    int ReadCloudFile(int& nFormat, std::string strPath, MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>& oClouds,
                      bool& bSingle, ProgressStateC* poProgress);
    int SaveCloud(int& nFormat, std::string& strPath, boost::shared_ptr<CloudC>& poHolder, ProgressStateC* poProgress);
    int SaveCloudPts(MscKernel::Cloud::GCloud* poCloud, std::string strPath, ProgressStateC* poProgress);
    int SaveCloudNsd(MscKernel::Cloud::GCloud* poCloud, std::string strPath, ProgressStateC* poProgress);

    // Thinning. ReduceCloud gives a new cloud of exactly nCount of the source's points, the
    // source untouched; ReduceCloudTo replaces the holder's cloud only when that succeeded.
    bool ReduceCloud(MscKernel::Cloud::GCloud*& poSource, MscKernel::Cloud::GCloud*& poResult, unsigned& nCount);
    int ReduceCloudTo(boost::shared_ptr<CloudC>& poHolder, unsigned& nCount);

    // Cleaning of small clusters, the points that lie apart from the body of a cloud. The
    // distance and the smallest kept cluster come from the cloud and the parameters.
    float GetClusterDistance(MscKernel::Cloud::GCloud* poCloud, CleanParamsC& oParams);
    unsigned GetMinClusterSize(MscKernel::Cloud::GCloud* poCloud, CleanParamsC& oParams);
    // Replaces the cloud by its clusters of at least nSmallest points. The cloud stays as it
    // was, pointer and points, until the pieces are all joined: a failure or a cancel at any
    // moment leaves it unchanged.
    int ExplodeCloud(MscKernel::Cloud::GCloud*& poCloud, float fDistance, unsigned nSmallest, ProgressStateC* poProgress);
    int RemoveClusters(boost::shared_ptr<CloudC>& poHolder, CleanParamsC& oParams, ProgressStateC* poProgress);
    // Every cloud of the surface but the fixed ones.
    int RemoveSurfaceClusters(boost::shared_ptr<SurfaceC>& poSurface, CleanParamsC& oParams, ProgressStateC* poProgress);
    // Keeps in each cloud of the surface, fixed ones too, the points inside the boundary
    // polygon (the boundary's points chained in their order) seen from above.
    int ClipToBoundary(boost::shared_ptr<SurfaceConstrainC>& poSurface, void* pUnused);

    // Meshing. The spacing estimate takes the cloud's point count and the largest face of
    // its bounding box.
    double GetBoundingFaceArea(MscKernel::Cloud::GCloud* poCloud);
    float GetEdgeLimit(float& fSpacing, MeshParamsC& oParams);
    bool HasMesh(MscKernel::Mesh::GPolyhedron* poMesh);
    // The kit's mesh is stored in poMesh whenever it gives one, also with a failure result:
    // the caller owns it.
    int DirectMesh(MscKernel::Cloud::GCloud* poCloud, MscKernel::Mesh::GPolyhedron*& poMesh, MeshParamsC& oParams,
                   ProgressStateC* poProgress);
    int DirectMeshCloud(boost::shared_ptr<CloudC>& poHolder, MscKernel::Mesh::GPolyhedron*& poMesh, MeshParamsC& oParams,
                        ProgressStateC* poProgress);
    // Inserts the cloud's points where the surface's mesh departs from them by more than the
    // tolerance.
    int RefineMesh(boost::shared_ptr<SurfaceC>& poSurface, boost::shared_ptr<CloudC>& poHolder, MeshParamsC& oParams,
                   ProgressStateC* poProgress);

    // The pipelines: the surface's clouds merged, clipped, cleaned and meshed, its fixed
    // points exact, in one call; and the meshing alone, timed in milliseconds.
    int BuildSurface(boost::shared_ptr<SurfaceC>& poSurface, MeshParamsC& oMeshParams, CleanParamsC& oCleanParams,
                     ProgressStateC* poProgress);
    int MeshSurfaceTimed(boost::shared_ptr<SurfaceC>& poSurface, MeshParamsC& oMeshParams, unsigned& nDirectMs,
                         unsigned& nRefineMs, ProgressStateC* poProgress);

    // Repair. FillHoles closes (fill true) the mesh's holes; CloseSurface does so only for a
    // mesh not closed yet. FillInnerContours closes every hole but the outer edge, the
    // first contour of the kit's list.
    int FillHoles(MscKernel::Mesh::GPolyhedron* poMesh, bool bFill, ProgressStateC* poProgress);
    int CloseSurface(boost::shared_ptr<SurfaceC>& poSurface, bool bFill, ProgressStateC* poProgress);
    int FillInnerContours(MscKernel::Mesh::GPolyhedron* poMesh);

    // Volumes along the vertical. The cubature's first volume is where the first mesh lies
    // below the second, its second volume where it lies above. The outputs are written only
    // for a result outside 6..29.
    int ComputeCubature(MscKernel::Mesh::GPolyhedron* poFirst, MscKernel::Mesh::GPolyhedron* poSecond, double& dFirst,
                        double& dSecond, Point3& oFirst, Point3& oSecond, Point3* poDirection, ProgressStateC* poProgress);
    int ComputeVolumeBetween(boost::shared_ptr<SurfaceC>& poFirst, boost::shared_ptr<SurfaceC>& poSecond, double& dFirst,
                             double& dSecond, ProgressStateC* poProgress);
    // The surface's inner holes are filled first, and stay filled.
    int ComputeVolumeToHeight(boost::shared_ptr<SurfaceC>& poSurface, double& dHeight, double& dAbove, double& dBelow,
                              ProgressStateC* poProgress);
    int ComputeVolumeToPoint(boost::shared_ptr<SurfaceC>& poSurface, Point3& oPoint, double& dAbove, double& dBelow,
                             ProgressStateC* poProgress);
    // Closes the surface first when it has no volume yet.
    int CloseAndComputeVolume(boost::shared_ptr<SurfaceC>& poSurface, double& dVolume, ProgressStateC* poProgress);

    // Mesh files: format 2 DXF, 3 binary STL (written only), 4 MSH. A failed save leaves an
    // existing file as it was; a failed read leaves the target holder and its mesh as they
    // were, an empty holder receiving its new surface only with the mesh read.
    int SaveSurface(int& nFormat, std::string& strPath, boost::shared_ptr<SurfaceC>& poSurface, ProgressStateC* poProgress);
    int SaveSurfaceDxf(std::string& strPath, MscKernel::Mesh::GPolyhedron* poMesh, ProgressStateC* poProgress);
    int SaveSurfaceStl(std::string& strPath, MscKernel::Mesh::GPolyhedron* poMesh, ProgressStateC* poProgress);
    int SaveSurfaceMsh(std::string& strPath, MscKernel::Mesh::GPolyhedron* poMesh, ProgressStateC* poProgress);
    int LoadSurface(int& nFormat, std::string& strPath, boost::shared_ptr<SurfaceC>& poTarget, ProgressStateC* poProgress);

private:
    bool m_bInitialised = false;
    std::int32_t m_nLastErrorCode = 0;
    wchar_t m_awcLastErrorMessage[255] = {};
};
} // namespace C3D
