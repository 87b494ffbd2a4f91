// A surface built from its clouds in one call, and its meshing timed.
#include "C3D/SolidcalcC.h"
#include "C3D/ProgressStateC.h"
#include "C3D/SurfaceConstrainC.h"
#include "C3D_KitFailure.h"

#include <boost/pointer_cast.hpp>
#include <chrono>

namespace C3D
{
namespace
{
using MscKernel::Mesh::GPolyhedron;

// The cast keeps the low bits of the milliseconds, so the count wraps. Unsigned differences
// survive one wrap: with 32 bits, from 4294967290 to 4 gives 10.
unsigned TickCount()
{
    return static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void SetPhaseEnd(ProgressStateC* poProgress, float fEnd)
{
    if (poProgress != nullptr)
    {
        poProgress->SetPhaseEnd(fEnd);
    }
}

// Direct meshing in mode 1 (every point, no limit) below the estimate's point count.
MeshParamsC ParamsFor(CloudC& oCloud, const MeshParamsC& oParams)
{
    // Works on a copy, so the caller's parameters keep their mode for the later refinement. With
    // minEstimatePoints at 1000, a cloud of 999 points gets mode 1 and one of 1000 keeps its own.
    MeshParamsC oUsed = oParams;
    if (static_cast<float>(oCloud.GetNumberOfPoints()) < oParams.minEstimatePoints)
    {
        oUsed.mode = 1;
    }
    return oUsed;
}

// The mesh meshed, or the failure; a mesh the surface does not take is freed here, so that
// a failed build leaves nothing counted against the kit's ceiling.
int MeshFirstCloud(SolidcalcC& oLibrary, SurfaceC& oSurface, boost::shared_ptr<CloudC>& poCloud, MeshParamsC& oParams,
                   ProgressStateC* poProgress)
{
    GPolyhedron* poMesh = nullptr;
    MeshParamsC oUsed = ParamsFor(*poCloud, oParams);
    const int nResult = oLibrary.DirectMeshCloud(poCloud, poMesh, oUsed, poProgress);
    // A call that succeeds without a usable mesh is turned into RES_NO_MESH, so callers need to
    // test the code only.
    if (IsFailure(nResult) || !oLibrary.HasMesh(poMesh))
    {
        delete poMesh;
        return IsFailure(nResult) ? nResult : RES_NO_MESH;
    }
    // Passes ownership to the surface, which deletes its former mesh.
    oSurface.SetMesh(poMesh);
    return RES_OK;
}
} // namespace

// Merges the free clouds, clips and cleans them, sets the fixed points aside, merges everything
// into one cloud, meshes it and refines the mesh. Each step works on the surface itself, so a
// cancel or failure leaves the changes made up to then.
int SolidcalcC::BuildSurface(boost::shared_ptr<SurfaceC>& poSurface, MeshParamsC& oMeshParams, CleanParamsC& oCleanParams,
                             ProgressStateC* poProgress)
{
    if (!poSurface)
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        // Each phase end is set before its step and rises from 0.1 through 0.4, 0.5 and 0.8 to
        // 1.0; a new step needs an end between its neighbours.
        SetPhaseEnd(poProgress, 0.1f);
        // Fixed clouds stay separate in this first merge, so that CollectFixedPoints can still
        // find them by their flag.
        int nResult = poSurface->MergeClouds(false, true, poProgress);
        if (poProgress != nullptr)
        {
            poProgress->SetProgress(0.1f);
        }
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        // The cast yields null for a plain surface, which then skips the clipping.
        boost::shared_ptr<SurfaceConstrainC> poConstrained = boost::dynamic_pointer_cast<SurfaceConstrainC>(poSurface);
        if (poConstrained)
        {
            nResult = ClipToBoundary(poConstrained, nullptr);
            // Stricter than the other steps: any code but RES_OK ends the build, even one that
            // IsFailure would let pass.
            if (nResult != RES_OK)
            {
                return nResult;
            }
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        SetPhaseEnd(poProgress, 0.4f);
        nResult = RemoveSurfaceClusters(poSurface, oCleanParams, poProgress);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        boost::shared_ptr<CloudC> poFixed(new CloudC());
        // Has to run before the next merge, which joins fixed and free clouds and erases the
        // merged holders from the list.
        nResult = poSurface->CollectFixedPoints(poFixed);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        SetPhaseEnd(poProgress, 0.5f);
        nResult = poSurface->MergeClouds(true, true, poProgress);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        boost::shared_ptr<CloudC> poMerged;
        // Takes the front of the list, where the target of the full merge stands if no holder
        // without a kit cloud precedes it.
        nResult = poSurface->GetFirstCloud(poMerged);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        SetPhaseEnd(poProgress, 0.8f);
        nResult = MeshFirstCloud(*this, *poSurface, poMerged, oMeshParams, poProgress);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        SetPhaseEnd(poProgress, 1.0f);
        nResult = RefineMesh(poSurface, poMerged, oMeshParams, poProgress);
        if (IsFailure(nResult))
        {
            return nResult;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        // A second refinement puts the fixed points in under the exact insertion parameters, after
        // the merged cloud has shaped the mesh. With no fixed points, the code of the first
        // refinement is returned.
        if (poFixed->GetNumberOfPoints() > 0)
        {
            MeshParamsC oExact;
            SetExactInsertionParams(oExact);
            nResult = RefineMesh(poSurface, poFixed, oExact, poProgress);
        }
        return nResult;
    }
    catch (...)
    {
        return RecordKitFailure(*this);
    }
}

// Meshes and refines with the first cloud only and merges nothing, so the clouds must be joined
// beforehand if all of them are to count. Each time is written only once its step has succeeded.
int SolidcalcC::MeshSurfaceTimed(boost::shared_ptr<SurfaceC>& poSurface, MeshParamsC& oMeshParams, unsigned& nDirectMs,
                                 unsigned& nRefineMs, ProgressStateC* poProgress)
{
    if (!poSurface)
    {
        return RES_INVALID_INPUT;
    }
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    boost::shared_ptr<CloudC> poFirst;
    int nResult = poSurface->GetFirstCloud(poFirst);
    if (IsFailure(nResult))
    {
        return nResult;
    }
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    const unsigned nStart = TickCount();
    nResult = MeshFirstCloud(*this, *poSurface, poFirst, oMeshParams, poProgress);
    if (IsFailure(nResult))
    {
        return nResult;
    }
    // Stored ahead of the cancel check, so a caller who cancels here still gets the direct meshing
    // time.
    nDirectMs = TickCount() - nStart;
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    const unsigned nRefineStart = TickCount();
    nResult = RefineMesh(poSurface, poFirst, oMeshParams, poProgress);
    if (!IsFailure(nResult))
    {
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        nRefineMs = TickCount() - nRefineStart;
    }
    return nResult;
}
} // namespace C3D
