// Volumes between surfaces, to a height and inside a closed surface.
#include "C3D/SolidcalcC.h"
#include "C3D/SurfaceC.h"
#include "C3D_KitFailure.h"
#include "C3D_Progress.h"
#include "MscKernel/FPlane.h"

#include <cmath>
#include <memory>

namespace C3D
{
namespace
{
using MscKernel::Mesh::GPolyhedron;

// Second points within this of the reference height count as on it.
constexpr double HEIGHT_TOLERANCE = 0.005;

// Translates the kit's return number. Numbers outside 0 to 7 become RES_FAILED, and 5 shares its
// code with a thrown kernel exception.
int CubatureCode(int nKit)
{
    switch (nKit)
    {
    case 0: return RES_OK;
    case 1: return RES_CUBATURE_1;
    case 2: return RES_CUBATURE_2;
    case 3: return RES_CUBATURE_3;
    case 4: return RES_CUBATURE_4;
    case 5: return RES_KERNEL_EXCEPTION;
    case 6: return RES_CUBATURE_6;
    case 7: return RES_CUBATURE_7;
    default: return RES_FAILED;
    }
}

// The cubature knows out of memory 23 and negative volume 26; everything else is 8.
int RecordCubatureFailure(SolidcalcC& oLibrary)
{
    const KitFailure eFailure = CurrentKitFailure();
    const int nCode = eFailure == KIT_OUT_OF_MEMORY ? RES_OUT_OF_MEMORY
                      : eFailure == KIT_NEGATIVE_VOLUME ? RES_NEGATIVE_VOLUME
                                                        : RES_KERNEL_EXCEPTION;
    // Records the same code that is returned, so the library's record and the caller's result
    // agree.
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}

MscKernel::Point::GPointDouble KitPoint(const Point3& o) { return {o.x, o.y, o.z}; }
} // namespace

// Computes the two volumes between two meshes along a direction, with one point belonging to each
// volume. All three pointers are required, the direction included.
int SolidcalcC::ComputeCubature(GPolyhedron* poFirst, GPolyhedron* poSecond, double& dFirst, double& dSecond, Point3& oFirst,
                                Point3& oSecond, Point3* poDirection, ProgressStateC* poProgress)
{
    if (poFirst == nullptr || poSecond == nullptr || poDirection == nullptr)
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        // The kit writes into locals, so the caller's values stay as they were on a failure or an
        // exception.
        double dV1 = 0.0;
        double dV2 = 0.0;
        MscKernel::Point::GPointDouble oP1;
        MscKernel::Point::GPointDouble oP2;
        float fUnused = 0.0f;
        const MscKernel::Point::GPointDouble oDirection = KitPoint(*poDirection);
        // Failures arrive in two ways: as a return number, translated here, or as an exception,
        // handled below.
        const int nCode = CubatureCode(GPolyhedron::Cubature(*poFirst, *poSecond, dV1, dV2, oP1, oP2, fUnused,
                                                             ThermometerOf(poProgress), nullptr, &oDirection));
        if (!IsFailure(nCode))
        {
            dFirst = dV1;
            dSecond = dV2;
            oFirst = {oP1.x, oP1.y, oP1.z};
            oSecond = {oP2.x, oP2.y, oP2.z};
        }
        return nCode;
    }
    catch (...)
    {
        return RecordCubatureFailure(*this);
    }
}

int SolidcalcC::ComputeVolumeBetween(boost::shared_ptr<SurfaceC>& poFirst, boost::shared_ptr<SurfaceC>& poSecond,
                                     double& dFirst, double& dSecond, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GPolyhedron* poFirstMesh = nullptr;
    GPolyhedron* poSecondMesh = nullptr;
    if (!poFirst || !poSecond || !poFirst->GetMesh(poFirstMesh) || !poSecond->GetMesh(poSecondMesh))
    {
        return RES_FAILED;
    }
    // Volumes are measured along the vertical axis; the two points are needed for the call and
    // then dropped.
    Point3 oDirection{0.0, 0.0, 1.0};
    Point3 oP1;
    Point3 oP2;
    return ComputeCubature(poFirstMesh, poSecondMesh, dFirst, dSecond, oP1, oP2, &oDirection, poProgress);
}

// Measures an open surface against a horizontal plane made for the purpose. A closed mesh is
// refused with RES_FAILED.
int SolidcalcC::ComputeVolumeToHeight(boost::shared_ptr<SurfaceC>& poSurface, double& dHeight, double& dAbove,
                                      double& dBelow, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GPolyhedron* poMesh = nullptr;
    if (!poSurface || !poSurface->GetMesh(poMesh) || poMesh->IsClosed())
    {
        return RES_FAILED;
    }
    // GetMesh lends the surface's own mesh, so the filled contours stay in the surface after the
    // call.
    const int nFilled = FillInnerContours(poMesh);
    if (IsFailure(nFilled))
    {
        return nFilled;
    }
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    try
    {
        MscKernel::Point::GPointDouble oLower;
        MscKernel::Point::GPointDouble oUpper;
        poMesh->GetBoundingBox(oLower, oUpper, 0);
        const MscKernel::Point::GPointDouble oCentre{(oLower.x + oUpper.x) / 2.0, (oLower.y + oUpper.y) / 2.0, dHeight};
        // The box diagonal is never shorter than a side, so a plane of this size centred on the
        // box spans it in plan: a 3 by 4 by 12 box gives 13.
        const double dDiagonal = std::sqrt((oUpper.x - oLower.x) * (oUpper.x - oLower.x) + (oUpper.y - oLower.y) * (oUpper.y - oLower.y) +
                                           (oUpper.z - oLower.z) * (oUpper.z - oLower.z));
        const MscKernel::Feature::Surfacic::FPlane oPlane(oCentre, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, dDiagonal, dDiagonal);
        auto poPlaneMesh = std::make_unique<GPolyhedron>();
        oPlane.Discretize(4, nullptr, *poPlaneMesh);
        double dV1 = 0.0;
        double dV2 = 0.0;
        Point3 oP1;
        Point3 oP2;
        Point3 oDirection{0.0, 0.0, 1.0};
        const int nCode = ComputeCubature(poMesh, poPlaneMesh.get(), dV1, dV2, oP1, oP2, &oDirection, poProgress);
        if (!IsFailure(nCode))
        {
            // The order of the two volumes is not assumed; the height of the second point tells
            // which is above. At height 100, a z of 99.997 passes 99.995 and makes dV2 the volume
            // above, while 99.9 makes it the one below.
            const bool bSecondAbove = oP2.z > dHeight - HEIGHT_TOLERANCE;
            dAbove = bSecondAbove ? dV2 : dV1;
            dBelow = bSecondAbove ? dV1 : dV2;
        }
        return nCode;
    }
    catch (...)
    {
        // ComputeCubature handles its own exceptions, so this covers the steps before it, such as
        // building the plane mesh.
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
        return RES_KERNEL_EXCEPTION;
    }
}

// Only the z of the point matters; its x and y are ignored.
int SolidcalcC::ComputeVolumeToPoint(boost::shared_ptr<SurfaceC>& poSurface, Point3& oPoint, double& dAbove,
                                     double& dBelow, ProgressStateC* poProgress)
{
    double dHeight = oPoint.z;
    return ComputeVolumeToHeight(poSurface, dHeight, dAbove, dBelow, poProgress);
}

int SolidcalcC::CloseAndComputeVolume(boost::shared_ptr<SurfaceC>& poSurface, double& dVolume, ProgressStateC* poProgress)
{
    // An existing non-zero volume is returned without changing the surface. Otherwise, for want of
    // a mesh or with a volume of 0.0, the surface is closed first.
    if (poSurface && poSurface->GetVolume(dVolume, true))
    {
        return RES_OK;
    }
    const int nClosed = CloseSurface(poSurface, true, poProgress);
    if (IsFailure(nClosed))
    {
        return nClosed;
    }
    // Passes on the code from closing instead of a plain RES_OK, so a non-failure code from that
    // step reaches the caller.
    return poSurface->GetVolume(dVolume, true) ? nClosed : RES_FAILED;
}
} // namespace C3D
