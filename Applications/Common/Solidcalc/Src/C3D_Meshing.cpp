// Direct meshing of a cloud with its repair, and the refinement of a surface's mesh.
#include "C3D/SolidcalcC.h"
#include "C3D/SurfaceC.h"
#include "C3D_KitFailure.h"
#include "C3D_KitObjects.h"
#include "C3D_Progress.h"

#include <cfloat>

namespace C3D
{
namespace
{
using MscKernel::Cloud::GCloud;
using MscKernel::Mesh::GPolyhedron;

// The meshing calls map out of memory to 23, escape to 24 and any other exception to 8.
int RecordMeshingFailure(SolidcalcC& oLibrary)
{
    const KitFailure eFailure = CurrentKitFailure();
    const int nCode = eFailure == KIT_OUT_OF_MEMORY ? RES_OUT_OF_MEMORY : eFailure == KIT_ESCAPE ? RES_CANCELLED : RES_KERNEL_EXCEPTION;
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}

std::size_t TrianglesOf(const GPolyhedron& oMesh)
{
    std::size_t nFirst = 0;
    std::size_t nSecond = 0;
    oMesh.GetNbElements(nFirst, nSecond);
    return nFirst;
}

// A mesh with defects loses its pieces of a single triangle; the rest is joined again.
int RepairMesh(SolidcalcC& oLibrary, GPolyhedron& oMesh)
{
    try
    {
        std::size_t nDefects = 0;
        if (oMesh.ManifoldCheck(nullptr, false, nDefects) != 0 || nDefects == 0)
        {
            return RES_OK;
        }
        KitTable<GPolyhedron> oPieces;
        oMesh.Explode(*oPieces);
        if (!oPieces.IsEmpty() && oPieces[0] == &oMesh)
        {
            oPieces.Take(0);
        }
        for (std::size_t i = oPieces.GetSize(); i-- > 0;)
        {
            if (oPieces[i] == nullptr || TrianglesOf(*oPieces[i]) < 2)
            {
                oPieces.Free(i);
                oPieces.Take(i);
            }
        }
        for (std::size_t i = 0; i < oPieces.GetSize(); ++i)
        {
            oMesh.AddCompound(*oPieces[i]);
        }
        return RES_OK;
    }
    catch (...)
    {
        const KitFailure eFailure = CurrentKitFailure();
        if (eFailure == KIT_FOREIGN)
        {
            return RES_KERNEL_EXCEPTION;
        }
        const int nCode = eFailure == KIT_ESCAPE ? RES_CANCELLED : RES_KERNEL_EXCEPTION;
        RecordKitFailure(oLibrary, nCode);
        return nCode;
    }
}
} // namespace

double SolidcalcC::GetBoundingFaceArea(GCloud* poCloud)
{
    if (poCloud == nullptr)
    {
        return 0.0;
    }
    const MscKernel::Point::GPointDouble oUpper = poCloud->GetUpperPoint();
    const MscKernel::Point::GPointDouble oLower = poCloud->GetLowerPoint();
    const double dX = oUpper.x - oLower.x;
    const double dY = oUpper.y - oLower.y;
    const double dZ = oUpper.z - oLower.z;
    double dMinimum = dX;
    if (dY < dMinimum)
    {
        dMinimum = dY;
    }
    if (dZ < dMinimum)
    {
        dMinimum = dZ;
    }
    if (dMinimum == dX)
    {
        return dY * dZ;
    }
    return dMinimum == dY ? dX * dZ : dX * dY;
}

float SolidcalcC::GetEdgeLimit(float& fSpacing, MeshParamsC& oParams)
{
    return oParams.spacingFactor > oParams.edgeThreshold ? fSpacing * oParams.spacingFactor : oParams.edgeFallback;
}

bool SolidcalcC::HasMesh(GPolyhedron* poMesh) { return poMesh != nullptr && TrianglesOf(*poMesh) > 0; }

int SolidcalcC::DirectMesh(GCloud* poCloud, GPolyhedron*& poMesh, MeshParamsC& oParams, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poCloud == nullptr)
    {
        return RES_INVALID_INPUT;
    }
    float fEdge = 0.0f;
    float fMaximum = -1.0f;
    if (oParams.mode != 1)
    {
        auto nPoints = static_cast<unsigned>(poCloud->GetNbPoints());
        double dArea = GetBoundingFaceArea(poCloud);
        float fSpacing = 0.0f;
        float fMaxEdge = 0.0f;
        EstimateSpacing(nPoints, dArea, fSpacing, fMaxEdge);
        if (fSpacing == FLT_MAX || fMaxEdge == FLT_MAX)
        {
            fEdge = fMaximum = FLT_MAX;
        }
        else
        {
            fEdge = GetEdgeLimit(fSpacing, oParams);
            fMaximum = oParams.directFactor * fMaxEdge;
        }
    }
    try
    {
        poMesh = GPolyhedron::Direct3DMesh(*poCloud, 0.0, 0.0, fEdge, 0, fMaximum, ThermometerOf(poProgress), nullptr);
    }
    catch (...)
    {
        return RecordMeshingFailure(*this);
    }
    if (!HasMesh(poMesh))
    {
        int nCode = RES_KERNEL_EXCEPTION;
        SetLastError(nCode, L"Poly is empty");
        return nCode;
    }
    const int nRepaired = RepairMesh(*this, *poMesh);
    if (nRepaired != RES_OK)
    {
        return nRepaired;
    }
    return HasMesh(poMesh) ? RES_OK : RES_FAILED;
}

int SolidcalcC::DirectMeshCloud(boost::shared_ptr<CloudC>& poHolder, GPolyhedron*& poMesh, MeshParamsC& oParams,
                                ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GCloud* poCloud = nullptr;
    if (!poHolder || !poHolder->GetCloud(poCloud))
    {
        return RES_INVALID_INPUT;
    }
    return DirectMesh(poCloud, poMesh, oParams, poProgress);
}

int SolidcalcC::RefineMesh(boost::shared_ptr<SurfaceC>& poSurface, boost::shared_ptr<CloudC>& poHolder, MeshParamsC& oParams,
                           ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GCloud* poCloud = nullptr;
    GPolyhedron* poMesh = nullptr;
    if (!poHolder || !poHolder->GetCloud(poCloud) || !poSurface || !poSurface->GetMesh(poMesh) || !HasMesh(poMesh) ||
        poCloud->GetNbPoints() == 0)
    {
        return RES_INVALID_INPUT;
    }
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    auto nPoints = static_cast<unsigned>(poCloud->GetNbPoints());
    double dArea = GetBoundingFaceArea(poCloud);
    float fSpacing = 0.0f;
    float fMaxEdge = 0.0f;
    EstimateSpacing(nPoints, dArea, fSpacing, fMaxEdge);
    // In float, as the limit of the exact insertion is meant: FLT_MAX times a spacing above
    // 1 is infinite.
    const float fLengthLimit = fSpacing == FLT_MAX || fMaxEdge == FLT_MAX ? FLT_MAX : oParams.refineFactor * GetEdgeLimit(fSpacing, oParams);
    try
    {
        const int nKit = GPolyhedron::Tolerance3DMesh(*poCloud, oParams.refineTolerance, oParams.refineLimit, fLengthLimit, 0, 1,
                                                      oParams.refineFlag, 0, 1, *poMesh, ThermometerOf(poProgress), nullptr);
        return nKit != 0 ? RES_FAILED : RES_OK;
    }
    catch (...)
    {
        return RecordMeshingFailure(*this);
    }
}
} // namespace C3D
